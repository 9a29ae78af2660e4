/*
 * Pictures basic interface controls in small made-up settings, with no store or planner behind
 * them. Helpers build the panel, the menu bar and the year field, and the scenes put these into a
 * window and drive it by mouse and keyboard. Menus, alerts and file panels stay up while they are
 * pictured, so each has to be closed before the next one opens.
 */
#include "Gallery.h"

#include "platform/app/BMessage.h"
#include "platform/interface/Theme.h"
#include "platform/interface/controls/BScrollView.h"
#include "platform/interface/dialogs/BAlert.h"
#include "platform/interface/dialogs/BFilePanel.h"
#include "platform/interface/menus/BMenuBar.h"
#include "platform/interface/menus/BMenuField.h"
#include "platform/interface/menus/BMenuItem.h"
#include "platform/interface/menus/BPopUpMenu.h"
#include "platform/interface/text/BTextView.h"
#include "support/TestPaths.h"
#include "support/driver/DriverMenus.h"

namespace {

// BRect edges are inclusive, so 0 to 419 by 0 to 219 gives a panel of 420 by 220 pixels. The view
// passes to the window that shows it.
BView* MakePanel() {
    auto* panel = new BView(BRect(0, 0, 419, 219), "panel", B_FOLLOW_ALL, B_WILL_DRAW);
    panel->SetViewColor(theme::kPanel);
    return panel;
}

// Covers the looks a menu item can have: marked, disabled, with a submenu, and with shortcuts that
// share the letter P but differ in modifiers. Items belong to the menu they are added to, and
// menus to the bar, so nothing is deleted here.
BMenuBar* MakeMenuBar() {
    auto* sort = new BMenu("Sort By");
    for (const char* label : {"Name", "Company", "Last Modified"})
        sort->AddItem(new BMenuItem(label, nullptr));
    sort->ItemAt(0)->SetMarked(true);

    auto* file = new BMenu("File");
    file->AddItem(new BMenuItem("Open…", nullptr, 'O'));
    file->AddItem(sort);
    file->AddSeparatorItem();
    file->AddItem(new BMenuItem("Page Setup…", nullptr, 'P', B_SHIFT_KEY));
    file->AddItem(new BMenuItem("Page Layout…", nullptr, 'P', B_CONTROL_KEY));
    file->AddItem(new BMenuItem("Print…", nullptr, 'P'));
    file->FindItem("Print…")->SetEnabled(false);

    auto* bar = new BMenuBar(BRect(0, 0, 0, 0), "bar");
    for (BMenu* menu : {file, new BMenu("Edit"), new BMenu("Contact")})
        bar->AddItem(menu);
    return bar;
}

// Fills the menu with the 200 years from 1900 to 2099, far more than fit on a screen, and marks
// 2001, the item at index 101. FindItem goes by label, so the marked year must lie within the
// loop's range.
BMenuField* MakeYearField(const char* name, float top) {
    auto* years = new BPopUpMenu("");
    for (int year = 1900; year < 2100; ++year)
        years->AddItem(new BMenuItem(std::to_string(year).c_str(), nullptr));
    years->FindItem("2001")->SetMarked(true);
    auto* field = new BMenuField(BRect(250, top, 405, top + 25), name, "Year:", years);
    field->SetDivider(32);
    return field;
}

} // namespace

SCENE(menus) {
    BView* panel = MakePanel();
    panel->AddChild(MakeMenuBar());
    panel->AddChild(MakeYearField("year", 150));
    BMenuField* disabled = MakeYearField("disabled", 180);
    disabled->SetEnabled(false);
    panel->AddChild(disabled);
    const auto window = driver::ShowInWindow(panel);

    driver::PickMenuItem(window.get(), {"File", "Sort By"});
    gallery::Save(window.get());
    driver::CloseMenus();
    // Tab moves the keyboard focus to the year field and space opens its menu, which covers the
    // keyboard route as well as the long list.
    driver::Type("\t ");
    gallery::Save(window.get(), "long");
    driver::CloseMenus();
}

SCENE(text_view) {
    auto* text = new BTextView(BRect(14, 14, 391, 205), "text", BRect(4, 4, 373, 187));
    // Must come before the fonts are set: a text view that is not stylable has one font for all
    // its text, and the bold heading would spread to everything.
    text->SetStylable(true);
    text->SetText(
        "Winter timetable\nMet Zoë at the harbour office to talk over the sailings, the "
        "new moorings and who keeps the keys of the boathouse.\n\nMonday\t7:15\nFriday\t9:40");
    BFont font;
    font.SetSize(12);
    text->SetFontAndColor(0, text->TextLength(), &font);
    // Offsets 0 to 16 cover exactly "Winter timetable", 6 + 1 + 9 characters. The mask B_FONT_FACE
    // changes the face and keeps the size of 12 set for the whole text just before.
    text->SetFontAndColor(0, 16, be_bold_font, B_FONT_FACE, &theme::kAccent);
    text->Select(60, 112);

    BView* panel = MakePanel();
    panel->AddChild(new BScrollView("scroll", text, B_FOLLOW_ALL, 0, false, true));
    const auto window = driver::ShowInWindow(panel);
    // Focus can be given only once the view is in a window, so this follows ShowInWindow.
    driver::Change(window.get(), [&] { text->MakeFocus(); });
    gallery::Save(window.get());
}

SCENE(alert) {
    const struct {
        const char* state;
        alert_type type;
        const char* text;
    } alerts[] = {
        {"info", B_INFO_ALERT, "There are no contacts to export."},
        {"warning", B_WARNING_ALERT,
         "Are you certain you wish to delete\n'Ada Marsh'?\n\nThe deletion is irreversible."},
        {"stop", B_STOP_ALERT,
         "The file could not be opened because another program is using it at the moment."},
    };
    // Each alert is answered before the next is made, so FindAlert has a single one to find.
    for (const auto& [state, type, text] : alerts) {
        (new BAlert("", text, "Cancel", "OK", nullptr, B_WIDTH_AS_USUAL, type))->Go(nullptr);
        gallery::Save(driver::FindAlert(), state);
        driver::AnswerAlert("OK");
    }
}

SCENE(file_panel) {
    for (const char* name : {"Family.vcf", "Sailing club.csv", "Backups/old", "Letters/new"})
        WriteFile(HomePath(std::string("Documents/") + name), std::string(2400, 'x'));
    for (const file_panel_mode mode : {B_OPEN_PANEL, B_SAVE_PANEL}) {
        BFilePanel panel(mode);
        panel.SetPanelDirectory(HomePath("Documents").c_str());
        panel.SetSaveText("Untitled");
        panel.Show();
        // Typed for the open panel alone, where Family.vcf is the one entry of the four made above
        // that starts with f. The save panel keeps "Untitled" as its name.
        if (mode == B_OPEN_PANEL)
            driver::Type("f");
        gallery::Save(panel.Window(), mode == B_OPEN_PANEL ? "open" : "save");
    }
}
