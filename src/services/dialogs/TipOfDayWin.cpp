/*
 * Cuts a text file into tips and shows one at a time, remembering the position in an attribute of
 * the file itself. The constructor leaves the text empty: SetTipsPath has to come first, then
 * NextTip, which reads the file anew through TakeNextTip. The Next Tip button takes the same
 * route, while OK goes to Confirm, which hides the window and tells the application whether to
 * show tips again.
 */
#include "services/dialogs/TipOfDayWin.h"

#include "foundation/files/LibNode.h"
#include "model/Commands.h"
#include "platform/app/BApplication.h"
#include "platform/interface/controls/BButton.h"
#include "platform/interface/controls/BCheckBox.h"
#include "platform/storage/FileContents.h"
#include "platform/support/BAutolock.h"
#include "services/dialogs/DialogPanel.h"
#include "services/dialogs/TipOfDayView.h"
#include "toolkit/shell/LibLayout.h"
#include "toolkit/widgets/entries/LibTextView.h"

#include <algorithm>

namespace {

constexpr char kPositionAttribute[] = "tip";

/// What follows each marker line. The last entry is empty when the file ends with a marker.
std::vector<std::string> SplitTips(std::string_view file) {
    std::vector<std::string> tips;
    while (!file.empty()) {
        // A last line without a line feed makes find return npos, so the minimum picks the rest:
        // for "ab" that is 1 + 1 = 2 bytes. The loop condition keeps size() - 1 from wrapping.
        const size_t length = std::min(file.find('\n'), file.size() - 1) + 1;
        // A marker line opens a new tip and is itself dropped, as is text before the first marker.
        if (file.starts_with('#'))
            tips.emplace_back();
        else if (!tips.empty())
            tips.back() += file.substr(0, length);
        file.remove_prefix(length);
    }
    return tips;
}

std::string TakeNextTip(const char* path) {
    std::string file;
    const std::vector<std::string> tips =
        LoadFile(path, &file) == B_OK ? SplitTips(file) : std::vector<std::string>();
    if (tips.empty())
        return "No tips currently available.\n\nSorry.";

    LibNode node(path);
    int32 number = 0;
    node.ReadInt32Attr(kPositionAttribute, number);
    // The stored number may be stale if the file has shrunk, so it is brought into range before
    // indexing.
    number = std::clamp(number, 0, static_cast<int32>(tips.size()) - 1);
    // For a file of two tips that ends with a marker, index 2 is the empty last entry, so the
    // first tip is shown and 1 is stored.
    if (tips[number].empty())
        number = 0;
    node.WriteInt32Attr(kPositionAttribute, number + 1);
    return tips[number];
}

} // namespace

TipOfDayWin::TipOfDayWin()
    : LibWindow(BRect(0, 0, 280, 240), "TipOfDay", B_TITLED_WINDOW_LOOK, B_NORMAL_WINDOW_FEEL,
                B_NOT_RESIZABLE | B_NOT_CLOSABLE | B_NOT_ZOOMABLE),
      m_showNextTime(
          new BCheckBox(LibRect(5, 210, 110, 17), "show_next_time", "Show Next Time", nullptr)) {
    SetTitle("Tip Of The Day");
    // OK is the only way out, and it keeps the choice of "Show Next Time".
    SetEscapeMessage(new BMessage(MSG_TIP_OK));
    auto* head = new TipOfDayView(BRect(5, 5, 275, 194));
    BRect textFrame = head->Bounds();
    textFrame.left = textFrame.top = TipOfDayView::kMargin;
    m_text = new LibTextView(textFrame, "tip");
    m_text->SetTextRect(m_text->Bounds().InsetByCopy(9, 9));
    m_text->MakeSelectable(false);
    m_text->MakeEditable(false);
    m_text->SetFontSize(11);
    head->AddChild(m_text);
    m_showNextTime->SetValue(B_CONTROL_ON);

    const BRect okFrame(200, 205, 272, 232);
    auto* ok = new BButton(okFrame, "ok_btn", "OK", new BMessage(MSG_TIP_OK));
    BView* panel = AddDialogPanel(*this);
    panel->AddChild(head);
    panel->AddChild(m_showNextTime);
    panel->AddChild(new BButton(okFrame.OffsetByCopy(-80, 0), "next_btn", "Next Tip",
                                new BMessage(MSG_NEXT_TIP)));
    panel->AddChild(ok);
    SetDefaultButton(ok);
}

void TipOfDayWin::NextTip() {
    // Callers may be on another thread; the window lock nests, so the call from MessageReceived
    // can take it again.
    const BAutolock lock(this);
    m_text->SetText(TakeNextTip(m_path).c_str());
}

bool TipOfDayWin::ShowNextTime() const {
    return m_showNextTime->Value() == B_CONTROL_ON;
}

void TipOfDayWin::SetShowNextTime(bool show) {
    const BAutolock lock(this);
    m_showNextTime->SetValue(show ? B_CONTROL_ON : B_CONTROL_OFF);
}

void TipOfDayWin::Confirm() {
    Hide();
    BMessage closed(MSG_TIP_CLOSED);
    closed.AddBool("show", ShowNextTime());
    be_app->PostMessage(&closed);
}

void TipOfDayWin::MessageReceived(BMessage* message) {
    switch (message->what) {
    case MSG_NEXT_TIP:
        NextTip();
        break;
    case MSG_TIP_OK:
        Confirm();
        break;
    default:
        LibWindow::MessageReceived(message);
    }
}

bool TipOfDayWin::QuitRequested() {
    Hide();
    return false;
}
