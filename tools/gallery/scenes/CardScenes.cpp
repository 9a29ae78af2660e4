#include "Gallery.h"

#include "card/window/OpenCard.h"
#include "platform/interface/controls/BTabView.h"
#include "support/store/RunningStore.h"

SCENE(card) {
    OpenCard open;
    BWindow* card = open.card;
    gallery::Save(card, "new");

    pimContact contact = ContactWithEveryPart();
    contact.PhoneNumbers().Add(2, "(416) 555-0199", "204", false);
    open.Load(contact);
    gallery::Save(card);
    for (const std::string panel : {"phone", "keywords", "groups"}) {
        driver::Click(card, panel + "_button");
        gallery::Save(card, panel);
    }

    driver::Click(card, "low_tabs_toggle");
    auto* tabs = driver::Get<BTabView>(card, "bottom_tabs");
    int32 index = 0;
    for (const char* tab : {"notes", "web", "attachments", "properties"}) {
        driver::Change(card, [&] { tabs->Select(index++); });
        gallery::Save(card, tab);
    }

    driver::PickFromField(card, "address_name", "Swap…");
    gallery::Save(driver::WaitForWindow("Swap Address"), "swap");
}
