/*
 * Asks for a date and sends it to the target as MSG_GOTO_DATE. The Show button, which is also the
 * default button, posts MSG_GOTO_DATE_SHOW to this window, and that leads to Apply. The window
 * subscribes to the date settings for as long as it lives, so that the field follows their format.
 */
#include "services/dialogs/GotoDateWin.h"

#include "codes/Codes.h"
#include "model/Commands.h"
#include "model/settings/formats/SharedDateData.h"
#include "model/store/ContactData.h"
#include "platform/interface/Theme.h"
#include "platform/interface/controls/BButton.h"
#include "toolkit/entry/LibEditDate.h"
#include "toolkit/entry/LibEditFrame.h"

GotoDateWin::GotoDateWin(SharedDateData& dates, BLooper* target)
    : LibWindow(BRect(0, 0, 240, 43), "GotoDateWin", B_TITLED_WINDOW_LOOK, B_NORMAL_WINDOW_FEEL,
                B_NOT_RESIZABLE | B_NOT_ZOOMABLE),
      m_dates(dates), m_target(target), m_date(new LibEditDate(BPoint(50, 14), "date")) {
    SetTitle("Goto Date");
    SetEscapeMessage(new BMessage(B_QUIT_REQUESTED));
    auto* view = new BView(Bounds(), "view", B_FOLLOW_ALL_SIDES, B_WILL_DRAW);
    view->SetViewColor(theme::kPanel);
    view->AddChild(new LibEditFrame(m_date, "frame", "Date", 40));
    auto* show =
        new BButton(BRect(170, 10, 230, 33), "show", "Show", new BMessage(MSG_GOTO_DATE_SHOW));
    view->AddChild(show);
    AddChild(view);
    SetDefaultButton(show);

    m_date->SetNow();
    m_date->SetSelectAllOnFocus(true);
    m_date->MakeFocus();

    // The store lock spans subscribing and the first reading of the format, so no change can slip
    // in between. DateChange takes it again, so it must allow nesting.
    const ContactData lock;
    m_dates.Subscribe(this);
    DateChange();
}

GotoDateWin::~GotoDateWin() {
    // The subscriber list is changed under the same lock as in the constructor.
    const ContactData lock;
    m_dates.UnSubscribe(this);
}

void GotoDateWin::DateChange() {
    const ContactData lock;
    m_date->SetDateLocale(m_dates.Format());
}

void GotoDateWin::Apply() {
    Hide();
    BMessage request(MSG_GOTO_DATE);
    // The date travels as a 32-bit number, under the name that the receiver must look up.
    request.AddInt32("date", m_date->GetDate());
    m_target.SendMessage(&request);
    // When the window is next shown, typing replaces the old date.
    m_date->SelectAll();
}

void GotoDateWin::MessageReceived(BMessage* message) {
    switch (message->what) {
    case NOTIFY_DATE:
        return DateChange();
    case MSG_GOTO_DATE_SHOW:
        return Apply();
    default:
        LibWindow::MessageReceived(message);
    }
}

bool GotoDateWin::QuitRequested() {
    // Closing keeps the window, its date and its subscription.
    Hide();
    return false;
}
