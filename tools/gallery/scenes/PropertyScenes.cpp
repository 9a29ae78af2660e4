/*
 * Drives the list of custom properties on a contact's card, and the editor of a property's
 * settings, through clicks and typing, and pictures their states and the boxes that refuse an
 * entry. The first two scenes work on a LowerTabs with an empty contact; the last goes through a
 * running planner and its card window. Rows are addressed by their position at the moment of the
 * click, so the steps depend on the inserts and clicks before them.
 */
#include "Gallery.h"

#include "card/properties/PropertyEditorWindow.h"
#include "card/tabs/LowerTabs.h"
#include "model/Commands.h"
#include "model/records/pimProperty.h"
#include "support/driver/DriverMenus.h"
#include "support/planner/RunningPlanner.h"
#include "support/store/RunningStore.h"

SCENE(properties) {
    constexpr char kList[] = "custom/properties";
    LowerTabs open(LowerTabs::kProperties);
    open.Load(pimContact());
    driver::Click(open.card, "custom/add");
    driver::Click(open.Row(kList, 2));
    for (const char* type : {"Numeric", "Date"})
        driver::PickFromContextMenu(open.Row(kList, 2), {"Insert", type});
    driver::Click(open.card, "custom/insert");
    // The chooser is a window of its own, so the scene waits for it to appear; closing it by its
    // box inserts nothing.
    BWindow* chooser = driver::WaitForWindow("Select");
    gallery::Save(chooser, "types");
    driver::ClickCloseBox(chooser);

    driver::Click(open.Row(kList, 4));
    driver::Click(open.card, "custom/rename");
    // Taken while the label is still being edited; the click on another row below ends the edit.
    gallery::Save(open.card, "rename");
    // Row numbers mean other rows from here on: row 2 took the two inserts above, and below it is
    // Birthday.
    driver::Click(open.Row(kList, 0, 5));
    driver::Click(open.Row(kList, 1));
    gallery::Save(open.card);
    // The menu of the built-in Birthday, which only its value and an event may change.
    driver::Click(open.Row(kList, 2));
    driver::Click(open.Row(kList, 2), B_SECONDARY_MOUSE_BUTTON);
    gallery::Save(open.card, "menu");
    // An open menu would take the next click, so it is closed first.
    driver::CloseMenus();
    driver::Click(open.Row(kList, 4));
    // Answered with Cancel, so the property stays in the list.
    gallery::SaveBox([&] { driver::Click(open.card, "custom/remove"); }, "remove_question",
                     "Cancel");

    // One editor serves all four types. It uses the store in open, which is declared earlier and
    // so outlives it.
    const auto editor = driver::Show(new PropertyEditorWindow(open.store.Context()));
    for (const auto& [type, name] : {std::pair{pimProperty::kText, "text"},
                                     {pimProperty::kNumeric, "numeric"},
                                     {pimProperty::kBoolean, "boolean"},
                                     {pimProperty::kChoice, "choice"}}) {
        // A new property for each type, so the editor shows that type's initial settings and
        // nothing left from the previous turn.
        pimProperty property;
        property.SetType(type);
        editor->SetProperty(type, property.Settings());
        driver::Change(editor.get(), [&] { editor->SetPosition(LibWindow::kCenter); });
        gallery::Save(editor.get(), name);
    }
}

// A property's label may not be left blank, nor be that of another of its kind beside it.
SCENE(property_questions) {
    constexpr char kList[] = "custom/properties";
    LowerTabs open(LowerTabs::kProperties);
    open.Load(pimContact());
    driver::Click(open.card, "custom/add");
    driver::Click(open.Row(kList, 2));
    driver::PickFromContextMenu(open.Row(kList, 2), {"Insert", "Numeric"});
    // The box comes up only when the last click ends the edit, so SaveBox has to wrap the whole of
    // rename.
    const auto rename = [&](int32 row, const char* label) {
        driver::Click(open.Row(kList, row));
        driver::Click(open.card, "custom/rename");
        driver::Type(label);
        // A click elsewhere in the list ends the edit.
        driver::Click(open.Row(kList, 1));
    };
    gallery::SaveBox([&] { rename(3, " "); }, "blank_label");
    gallery::SaveBox([&] { rename(2, "Location"); }, "label_taken");
    // Within a group, only one property of a type may have a label.
    driver::Click(open.Row(kList, 2));
    driver::PickFromContextMenu(open.Row(kList, 2), {"Insert", "Numeric"});
    // Row 4 asks for the label that the other number in the group already has.
    gallery::SaveBox([&] { rename(4, "Numeric Property"); }, "label_taken_in_group");
}

// A number's range may not be empty, in the editor that a card's property opens.
SCENE(property_range_question) {
    const RunningPlanner planner({.contacts = 3});
    BMessage edit(MSG_EDIT_CONTACT);
    edit.AddInt32("uid", 1);
    planner.Post(edit);
    BWindow* card = driver::WaitForWindow("ZuraruvWin");
    driver::Click(card, "low_tabs_toggle");
    driver::Change(card, [&] { driver::Get<BTabView>(card, "bottom_tabs")->Select(3); });
    auto* list = driver::Get<BListView>(card, "custom/properties");
    // The frame is read anew on each call, since inserting a property can move the rows. The spot
    // is 40 in from the left and 6 below the row's top.
    const auto row = [&](int32 index) {
        BRect frame;
        driver::Inspect(card, [&] { frame = list->ItemFrame(index); });
        return driver::Spot{list, BPoint(40, frame.top + 6)};
    };
    driver::Click(card, "custom/add");
    driver::Click(row(2));
    driver::PickFromContextMenu(row(2), {"Insert", "Numeric"});
    driver::Click(row(3));
    driver::PickFromContextMenu(row(3), {"Properties…"});
    BWindow* editor = driver::WaitForWindow("property_editor");
    driver::Click(editor, "minimum");
    // Selects the old minimum, so that the typed number replaces it instead of being added to its
    // digits.
    driver::PressKey('a', B_COMMAND_KEY);
    driver::Type("50000");
    gallery::SaveBox([&] { driver::Click(editor, "confirm"); }, "empty_range");
}
