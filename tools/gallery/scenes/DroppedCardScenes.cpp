#include "Gallery.h"

#include "app/ContactWin.h"
#include "contacts/ContactTable.h"
#include "card/properties/PropertiesList.h"
#include "model/Commands.h"
#include "platform/app/BMessage.h"
#include "platform/interface/controls/BTabView.h"
#include "support/TestPaths.h"
#include "support/planner/RunningPlanner.h"

using namespace driver;

// A phone's card dropped on the table of a new file, then opened: every number, e-mail address
// and address of the card should be on it.
SCENE(dropped_card) {
    const RunningPlanner planner;
    const std::string path = HomePath("Downloads/Jörg Müller.vcf");
    WriteFile(path,
              ReadFile(SourcePath("tests/translators/samples/data/vcard/phone-android-21.vcf")));
    planner.Window()->Pop();
    DropFiles(planner.Window()->Table(), {path});
    planner.Settle();
    gallery::Save(planner.Window(), "table");

    BMessage edit(MSG_EDIT_CONTACT);
    edit.AddInt32("uid", 1);
    planner.Post(edit);
    BWindow* card = WaitForWindow("ZuraruvWin");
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
