/*
 * Builds the panel's views, lays out its buttons and refills what depends on the current folder.
 * The constructor stacks a menu bar, a browser and a row for the name and buttons on one
 * background view, all placed for the starting size; the resizing modes then keep them at their
 * edges. Controls carry a `Command` message, and folder items also carry a path, so that the menus
 * and the path pop-up share one way to change folder. `Reload` reads the widgets made here, which
 * is why the folder is set last.
 */
#include "platform/interface/Theme.h"
#include "platform/interface/controls/BButton.h"
#include "platform/interface/controls/BScrollView.h"
#include "platform/interface/controls/BStringView.h"
#include "platform/interface/dialogs/FilePanelWindow.h"
#include "platform/interface/dialogs/FolderList.h"
#include "platform/interface/menus/BMenuBar.h"
#include "platform/interface/menus/BMenuField.h"
#include "platform/interface/menus/BMenuItem.h"
#include "platform/interface/menus/BPopUpMenu.h"
#include "platform/interface/text/BTextView.h"
#include "platform/storage/BEntry.h"
#include "platform/storage/FindDirectory.h"
#include "platform/support/BAutolock.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr float kWidth = 560;
constexpr float kHeight = 400;
constexpr float kMinWidth = 400;
constexpr float kMinHeight = 240;
constexpr float kMaxSize = 10'000;
constexpr float kFontSize = 12;
constexpr float kMargin = 12;
constexpr float kButtonWidth = 76;
constexpr float kButtonHeight = 25;
constexpr float kButtonGap = 9;
constexpr float kLabelWidth = 46;
constexpr float kFrameWidth = 2;
constexpr uint32 kFollowBottomEdge = B_FOLLOW_LEFT_RIGHT | B_FOLLOW_BOTTOM;

BButton* AddButton(BView& parent, BRect frame, const char* name, const char* label, uint32 command,
                   uint32 resizingMode) {
    auto* button = new BButton(frame, name, label, new BMessage(command), resizingMode);
    button->SetFontSize(kFontSize);
    parent.AddChild(button);
    return button;
}

} // namespace

FilePanelWindow::FilePanelWindow(BFilePanel& panel, Options options)
    : BWindow(BRect(0, 0, kWidth, kHeight), options.mode == B_SAVE_PANEL ? "Save" : "Open",
              B_TITLED_WINDOW_LOOK, options.modal ? B_MODAL_APP_WINDOW_FEEL : B_NORMAL_WINDOW_FEEL,
              0),
      m_panel(panel), m_options(std::move(options)), m_confirmLabel(Title()) {
    const BAutolock lock(this);
    auto* background = new BView(Bounds(), "background", B_FOLLOW_ALL, B_WILL_DRAW);
    background->SetViewColor(theme::kPanel);
    AddChild(background);
    AddMenuBar(*background);
    AddBrowser(*background);
    AddNameAndButtons(*background);
    SetSizeLimits(kMinWidth, kMaxSize, kMinHeight, kMaxSize);
    CenterOnScreen();

    BPath home;
    find_directory(B_USER_DIRECTORY, &home);
    // The root is set before the home folder is tried, so the panel has a folder to start from
    // even if the lookup finds no home.
    SetFolder("/");
    SetFolder(home.Path());
}

void FilePanelWindow::AddMenuBar(BView& parent) {
    auto* file = new BMenu("File");
    if (IsSaving())
        file->AddItem(new BMenuItem("New Folder…", new BMessage(kNewFolder), 'N'));
    m_showHidden = new BMenuItem("Show Hidden Files", new BMessage(kToggleHidden), 'H');
    file->AddItem(m_showHidden);

    auto* go = new BMenu("Go");
    for (const auto& [label, which] :
         {std::pair{"Home", B_USER_DIRECTORY}, std::pair{"Desktop", B_DESKTOP_DIRECTORY}}) {
        BPath path;
        // A system may lack one of these folders, so an item is added only for a path that exists.
        // The root below needs no such check.
        if (find_directory(which, &path) == B_OK && BEntry(path.Path()).Exists())
            go->AddItem(MakeFolderItem(label, path.Path()));
    }
    go->AddItem(MakeFolderItem("Computer", "/"));

    auto* bar = new BMenuBar(BRect(0, 0, 0, 0), "MenuBar");
    bar->AddItem(file);
    bar->AddItem(go);
    parent.AddChild(bar);
}

void FilePanelWindow::AddBrowser(BView& parent) {
    // The field ends at 560 - 12 - 76 - 9 + 2 = 465, just short of the "Up" button, which starts
    // at 472.
    BRect frame(kMargin, 25, kWidth - kMargin - kButtonWidth - kButtonGap + kFrameWidth, 50);
    m_ancestors = new BPopUpMenu("");
    auto* field = new BMenuField(frame, "folder", "Look in:", m_ancestors,
                                 B_FOLLOW_LEFT_RIGHT | B_FOLLOW_TOP);
    field->SetFontSize(kFontSize);
    field->SetDivider(kLabelWidth);
    parent.AddChild(field);

    frame.Set(kWidth - kMargin - kButtonWidth, 28, kWidth - kMargin, 47);
    m_upButton = AddButton(parent, frame, "up", "Up", kGoUp, B_FOLLOW_RIGHT | B_FOLLOW_TOP);

    // The scroll view adds its bar to the right of the list, so the bar's width is taken off here
    // to keep the outer edge within the margin.
    frame.Set(kMargin, 56, kWidth - kMargin - B_V_SCROLL_BAR_WIDTH, kHeight - 80);
    // A save has one target, so several rows can be selected only in an open panel, whatever the
    // options ask for.
    const bool multiple = m_options.multipleSelection && !IsSaving();
    m_list = new FolderList(frame.InsetByCopy(kFrameWidth, kFrameWidth),
                            multiple ? B_MULTIPLE_SELECTION_LIST : B_SINGLE_SELECTION_LIST);
    m_list->SetFontSize(kFontSize);
    m_list->SetSelectionMessage(new BMessage(kRowSelected));
    m_list->SetInvocationMessage(new BMessage(kRowInvoked));
    parent.AddChild(new BScrollView("files_scroll", m_list, B_FOLLOW_ALL, 0, false, true));
}

void FilePanelWindow::AddNameAndButtons(BView& parent) {
    const float top = kHeight - 70;
    m_nameLabel = new BStringView(BRect(kMargin, top, kMargin + kLabelWidth, top + 18),
                                  "name_label", "Name:", B_FOLLOW_LEFT | B_FOLLOW_BOTTOM);
    m_nameLabel->SetFontSize(kFontSize);
    parent.AddChild(m_nameLabel);

    BRect frame(kMargin + kLabelWidth + kFrameWidth, top, kWidth - kMargin, top + 21);
    frame.InsetBy(kFrameWidth, kFrameWidth);
    BFont font;
    font.SetSize(kFontSize);
    // The text rectangle is in the view's own coordinates: the frame is moved to the origin first,
    // then inset so that the text keeps clear of the border.
    m_name = new BTextView(frame, "name", frame.OffsetToCopy(0, 0).InsetByCopy(3, 2), &font,
                           nullptr, B_FOLLOW_ALL, B_NAVIGABLE);
    m_name->SetWordWrap(false);
    parent.AddChild(new BScrollView("name_frame", m_name, kFollowBottomEdge));

    // Left and right stay at zero because `SetButtonLabel` gives both buttons their width and
    // place. Only top and bottom count here.
    frame.Set(0, kHeight - kMargin - kButtonHeight, 0, kHeight - kMargin);
    constexpr uint32 kCorner = B_FOLLOW_RIGHT | B_FOLLOW_BOTTOM;
    m_cancelButton = AddButton(parent, frame, "cancel", "Cancel", kDismiss, kCorner);
    m_confirmButton = AddButton(parent, frame, "confirm", "", kConfirm, kCorner);
    m_confirmButton->MakeDefault(true);
    // Both buttons must exist by now, as this call lays out the pair. The title gives the label,
    // "Save" or "Open".
    SetButtonLabel(B_DEFAULT_BUTTON, Title());
}

void FilePanelWindow::SetButtonLabel(file_panel_button button, const char* label) {
    (button == B_DEFAULT_BUTTON ? m_confirmButton : m_cancelButton)->SetLabel(label);
    m_confirmLabel = m_confirmButton->Label();

    float right = Bounds().right - kMargin;
    // Places the buttons from the right edge inwards, because a longer confirm label must push the
    // cancel button left. In a window 560 wide with short labels, confirm spans 472 to 548 and
    // cancel 387 to 463. A label 60 wide makes its button 60 + 24 = 84 wide instead of the minimum
    // 76.
    for (BButton* each : {m_confirmButton, m_cancelButton}) {
        const float width =
            std::max(kButtonWidth, std::ceil(each->StringWidth(each->Label())) + 2 * kMargin);
        each->ResizeTo(width, kButtonHeight);
        each->MoveTo(right - width, each->Frame().top);
        right -= width + kButtonGap;
    }
}

BMenuItem* FilePanelWindow::MakeFolderItem(const char* label, const char* path) const {
    auto* message = new BMessage(kGoTo);
    message->AddString("path", path);
    return new BMenuItem(label, message);
}

void FilePanelWindow::Reload() {
    // The mark on the menu item is itself the setting for hidden files; it is read afresh at each
    // reload.
    m_list->Load(m_folder, m_options.filter, m_showHidden->IsMarked());
    // Entries chosen earlier belong to the listing that was just replaced.
    m_chosen.clear();

    m_ancestors->RemoveItems(0, m_ancestors->CountItems(), true);
    // Lists the folder and then each parent up to the root: "/home/ann" gives "/home/ann", "/home"
    // and "/". `GetParent` fails at the root, which ends the loop, and the body runs first so that
    // the root itself gets an item.
    BPath path(&m_folder);
    do {
        m_ancestors->AddItem(MakeFolderItem(path.Path(), path.Path()));
    } while (path.GetParent(&path) == B_OK);
    m_ancestors->ItemAt(0)->SetMarked(true);
    // A single item means that the folder is the root, which has no parent to go up to.
    m_upButton->SetEnabled(m_ancestors->CountItems() > 1);
}
