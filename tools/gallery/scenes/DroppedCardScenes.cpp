#include "Gallery.h"

#include "app/ContactWin.h"
#include "card/properties/PropertiesList.h"
#include "contacts/ContactTable.h"
#include "model/Commands.h"
#include "platform/app/BMessage.h"
#include "platform/interface/controls/BTabView.h"
#include "platform/interface/lists/BListView.h"
#include "platform/interface/menus/BMenuBar.h"
#include "platform/interface/menus/BMenuField.h"
#include "support/TestPaths.h"
#include "support/planner/RunningPlanner.h"

using namespace driver;

// A phone's card dropped on the table of a new file, then opened: every number, e-mail address
// and address of the card should be on it.
namespace {

/// Drops the sample of that name on the table of a new file, and opens the card of what it brought.
BWindow* DropAndOpen(const RunningPlanner& planner, const std::string& sample,
                     const std::string& name, bool saveTable) {
    const std::string path = HomePath("Downloads/" + name + ".vcf");
    WriteFile(path, ReadFile(SourcePath("tests/translators/samples/data/vcard/" + sample)));
    planner.Window()->Pop();
    DropFiles(planner.Window()->Table(), {path});
    planner.Settle();
    if (saveTable)
        gallery::Save(planner.Window(), "table");

    BMessage edit(MSG_EDIT_CONTACT);
    edit.AddInt32("uid", 1);
    planner.Post(edit);
    return WaitForWindow("ZuraruvWin");
}

} // namespace

SCENE(dropped_card) {
    const RunningPlanner planner;
    BWindow* card = DropAndOpen(planner, "phone-android-21.vcf", "Jörg Müller", true);
    gallery::Save(card);
    Click(card, "phone_button");
    gallery::Save(card, "phone");
    PickFromField(card, "address_name", "Office");
    gallery::Save(card, "office");
    Click(card, "low_tabs_toggle");
    auto* tabs = Get<BTabView>(card, "bottom_tabs");
    for (const auto& [index, tab] : {std::pair{0, "notes"}, {1, "web"}, {3, "properties"}}) {
        Change(card, [&] { tabs->Select(index); });
        gallery::Save(card, tab);
    }
    auto* properties = Get<PropertiesList>(card, "properties");
    Change(card, [&] { properties->Expand(properties->FullListItemAt(0)); });
    gallery::Save(card, "birthday");
}

// A card with more addresses than the file has kinds of them: the further ones have entries of
// their own in the menu of addresses.
SCENE(dropped_card_addresses) {
    const RunningPlanner planner;
    BWindow* card = DropAndOpen(planner, "webmail-30-many-addresses.vcf", "Samir Haddad", false);
    gallery::Save(card);
    Click(Get<BMenuField>(card, "address_name")->MenuBar());
    gallery::Save(card, "menu");
    PickFromOpenMenu({"Office (2)"});
    gallery::Save(card, "office-2");
}

// A later version's card whose birthday has no year: the day and month are in a note.
SCENE(dropped_card_yearless) {
    const RunningPlanner planner;
    BWindow* card = DropAndOpen(planner, "version-40.vcf", "Simon Perreault", false);
    Click(card, "low_tabs_toggle");
    auto* notes = Get<BListView>(card, "notes_list");
    BRect second;
    Inspect(card, [&] { second = notes->ItemFrame(1); });
    Click(Spot(notes, {40, second.top + 6}));
    gallery::Save(card, "notes");
}

// A Japanese phone's card, with two mobile, two office numbers and two office addresses: the name
// is drawn in a font that has its characters, and each number keeps its kind.
SCENE(dropped_card_japanese) {
    const RunningPlanner planner;
    BWindow* card = DropAndOpen(planner, "phone-android-21-japanese.vcf", "山田 太郎", true);
    gallery::Save(card);
    Click(card, "phone_button");
    gallery::Save(card, "phone");
    Click(Get<BMenuField>(card, "address_name")->MenuBar());
    gallery::Save(card, "menu");
    PickFromOpenMenu({"Office (2)"});
    gallery::Save(card, "office-2");
}
