/*
 * Pictures the settings panels of the vCard and vCalendar translators, the first both enabled and
 * disabled. ShowPanel sizes a panel, restores its values and puts it in a window; the panels read
 * the formats that the scene has prepared beforehand.
 */
#include "Gallery.h"

#include "model/settings/kinds/SharedPhoneLocaleData.h"
#include "support/LiveFormats.h"
#include "support/driver/DriverMenus.h"
#include "support/driver/RunningApplication.h"
#include "support/store/RunningStore.h"
#include "translators/vcard/PrefTransVcalendarView.h"
#include "translators/vcard/PrefTransVcardView.h"

namespace {

/// At the size that it has in the import and export windows.
driver::OwnedWindow<> ShowPanel(LibPreferenceView* panel) {
    panel->PlaceIn({0, 0, 304, 260});
    panel->Restore();
    return driver::ShowInWindow(panel);
}

} // namespace

SCENE(vcard_panels) {
    const driver::RunningApplication application;
    const RunningStore store;
    LiveFormats formats;
    {
        // Held only for this block, so that the lock is free again before the panel's window runs.
        const ContactData lock;
        auto* live =
            static_cast<pimTranslatorVcard*>(formats.Registry().FindByName(kVcardFormat.key));
        // Pairs the label "Work" with the store's kind "Office"; both must exist, as neither
        // result is checked.
        live->PhoneMap().FindByLabel("Work")->uid = store->phoneKinds.Kinds().Find("Office")->Uid();
    }
    auto* panel = new PrefTransVcardView(*formats, kVcardFormat.key, kVcardFormat.label);
    auto window = ShowPanel(panel);
    driver::PickFromField(window.get(), "address", "International");
    gallery::Save(window.get(), "card");
    driver::Change(window.get(), [&] { panel->SetEnabled(false); });
    gallery::Save(window.get(), "card-disabled");

    // Replaces the card's window, and panel goes with it, so panel must not be used after this.
    window = ShowPanel(
        new PrefTransVcalendarView(*formats, kVcalendarFormat.key, kVcalendarFormat.label));
    gallery::Save(window.get(), "calendar");
}
