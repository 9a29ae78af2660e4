#include "Gallery.h"

#include "card/OpenCard.h"
#include "platform/interface/controls/BTabView.h"
#include "support/driver/DriverMenus.h"
#include "support/store/RunningStore.h"

namespace {

/// The table's own menu, opened that far down in it, over a row or below them all.
void SaveMenu(BWindow* card, const char* table, float down, const std::string& state) {
    driver::Click({driver::Get(card, table), BPoint(60, down)}, B_SECONDARY_MOUSE_BUTTON);
    gallery::Save(card, state);
    driver::CloseMenus();
}

} // namespace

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
    // Over a site, and below the attachments.
    driver::Change(card, [&] { tabs->Select(1); });
    SaveMenu(card, "url_table", 5, "web-menu");
    driver::Change(card, [&] { tabs->Select(2); });
    SaveMenu(card, "attachment_table", 80, "attachments-menu");
    driver::Click(card, "low_tabs_toggle");
    for (const std::string panel : {"emails", "phone"}) {
        driver::Click(card, panel + "_button");
        SaveMenu(card, panel == "phone" ? "phone_list" : "email_list", 20, panel + "-menu");
    }

    driver::PickFromField(card, "address_name", "Swap…");
    gallery::Save(driver::WaitForWindow("Swap Address"), "swap");
}

// What a new card answers when asked for what it does not hold yet.
SCENE(card_questions) {
    OpenCard open;
    BWindow* card = open.card;
    // With a single kind of address there is nothing to swap with.
    open.store.Locked([&] {
        pimAddressLocationList& kinds = open.store->addressKinds.Kinds();
        std::vector<uint32> others;
        for (const pimAddressLocation* kind : kinds) {
            if (kind != kinds.First())
                others.push_back(kind->Uid());
        }
        for (const uint32 uid : others)
            kinds.RemoveByUid(uid);
    });
    gallery::SaveBox([&] { driver::PickFromField(card, "address_name", "Swap…"); }, "swap");

    // A kind of e-mail without an address, sent from its button.
    driver::Click(card, "emails_button");
    driver::Click({driver::Get(card, "email_list"), BPoint(60, 5)});
    gallery::SaveBox([&] { driver::Click(card, "send_email_button"); }, "email");

    // A kind of telephone without a number, dialled from its button.
    driver::Click(card, "phone_button");
    driver::Click({driver::Get(card, "phone_list"), BPoint(60, 41)});
    gallery::SaveBox([&] { driver::Click(card, "phone_view/phone_button"); }, "dial_nothing");
}
