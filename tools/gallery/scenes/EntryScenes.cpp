/*
 * Shows the toolkit's entry fields together on one panel and saves them at rest, while a list is
 * offered and while accented letters are chosen. The panel is filled completely before it goes
 * into a window; from then on the scene works through clicks and keys, and closes each list or
 * menu before it goes on. A second scene has a small window of its own, which checks a required
 * entry when a message tells it to.
 */
#include "Gallery.h"
#include "foundation/text/LibStringList.h"
#include "platform/interface/Theme.h"
#include "support/driver/DriverMenus.h"
#include "toolkit/entry/LibEditDate.h"
#include "toolkit/entry/LibEditFrame.h"
#include "toolkit/entry/LibEditInt.h"
#include "toolkit/entry/LibEditListEntry.h"
#include "toolkit/entry/LibEditReal.h"
#include "toolkit/entry/LibEditTime.h"
#include "toolkit/entry/LibEditTimer.h"
#include "toolkit/widgets/entries/LibDurationEntry.h"
#include "toolkit/widgets/labels/DateTimeView.h"

SCENE(entries) {
    auto* panel = new BView(BRect(0, 0, 419, 179), "panel", B_FOLLOW_ALL, 0);
    panel->SetViewColor(theme::kPanel);
    // Frames an entry under its own name and hands it back with its exact type, so that a setter
    // such as SetValue(288) can follow in the same statement.
    const auto add = [panel](auto* entry) {
        panel->AddChild(new LibEditFrame(entry, "frame", entry->Name(), 55));
        return entry;
    };

    // The City entry is given this list by address. Declared before the window, the list is also
    // destroyed after it.
    LibStringList cities;
    for (const char* city : {"Aberdeen", "Antwerp", "Bergen", "Bilbao", "Cádiz", "Gdańsk", "Genoa",
                             "Lisbon", "Nantes", "Ålesund"})
        cities.Add(city);
    auto* name = add(new LibEditEntry(BPoint(70, 12), 130, "Name"));
    name->SetText("Émile Gagnon-Joly");
    auto* city = add(new LibEditListEntry(BPoint(70, 38), 130, "City"));
    city->SetItems(&cities);
    auto* account = add(new LibEditEntry(BPoint(70, 64), 130, "Account"));
    account->SetText("Read-only");
    account->SetEditable(false);
    add(new LibEditInt(BPoint(70, 90), "Count", 3))->SetValue(288);
    add(new LibEditReal(BPoint(70, 116), "Margin", 6, 2))->SetValue(12.5);

    add(new LibEditDate(BPoint(290, 12), "Date"))->SetDate(LibDate(28, 11, 2001));
    add(new LibEditTime(BPoint(290, 38), "Time"))->SetTime(LibTime(10, 48, 0));
    add(new LibEditTimer(BPoint(290, 64), "Length"))->SetTimer(1, 30);
    panel->AddChild(new LibDurationEntry(BPoint(288, 86), "snooze", true));
    auto* disabled = new LibDurationEntry(BPoint(288, 112), "reminder", true);
    disabled->SetValue(45);
    disabled->SetEnabled(false);
    panel->AddChild(disabled);

    auto* created = new DateTimeView(BRect(13, 155, 300, 170), "created", "Created");
    created->SetTo(LibDateTime(LibDate(7, 5, 2001), LibTime(14, 5, 0)));
    panel->AddChild(created);

    const auto window = driver::ShowInWindow(panel);
    driver::Click(city);
    // Bergen and Bilbao both begin with this letter, so there is more than one city to offer.
    driver::Type("b");
    gallery::Save(window.get());
    driver::PressKey(B_DOWN_ARROW);
    gallery::Save(window.get(), "list");
    driver::PressKey(B_ESCAPE);

    // Ctrl+Insert offers the accented letters, Shift the capitals among them.
    driver::Click(name);
    // The first pair spells out its type because the braces of the second cannot tell the compiler
    // what the list holds.
    for (const auto& [modifiers, state] : {std::pair<uint32, const char*>{B_CONTROL_KEY, "letters"},
                                           {B_CONTROL_KEY | B_SHIFT_KEY, "capitals"}}) {
        driver::PressKey(B_INSERT, modifiers);
        gallery::Save(window.get(), state);
        driver::CloseMenus();
    }
}

namespace {

constexpr uint32 kCheck = 'chek';

/// No window of the program asks an entry to insist on a text yet; this one does, when told to.
class InsistingWindow : public BWindow {
public:
    // The entry is kept in a member while its frame and panel are added, so that the message
    // handler can reach it later without a search by name.
    InsistingWindow()
        : BWindow(BRect(100, 100, 319, 139), "Insisting", B_TITLED_WINDOW_LOOK,
                  B_NORMAL_WINDOW_FEEL, B_NOT_RESIZABLE | B_NOT_ZOOMABLE) {
        auto* panel = new BView(Bounds(), "panel", B_FOLLOW_ALL, 0);
        panel->SetViewColor(theme::kPanel);
        m_entry = new LibEditEntry(BPoint(70, 12), 130, "Surname");
        panel->AddChild(new LibEditFrame(m_entry, "frame", "Surname", 55));
        AddChild(panel);
    }

    void MessageReceived(BMessage* message) override {
        if (message->what == kCheck)
            m_entry->CheckEmpty(true);
        else
            BWindow::MessageReceived(message);
    }

private:
    // Not owned through this pointer: the entry belongs to the views of the window and goes with
    // them.
    LibEditEntry* m_entry;
};

} // namespace

SCENE(entry_required) {
    const auto window = driver::Show(new InsistingWindow);
    driver::Click(window.get(), "Surname");
    driver::Type("   ");
    // Three spaces make the text blank without leaving it empty. The check is posted, not called,
    // so it runs in the window's thread and the scene's thread stays free to deal with the box.
    gallery::SaveBox([&] { window->PostMessage(kCheck); }, "blank");
}
