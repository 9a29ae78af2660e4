/*
 * Opens the programs' smaller dialogs one at a time, puts each into a telling state and saves its
 * picture. Most scenes show a window, fill it directly or by typing and clicking, and save it.
 * Dialogs that need shared data get a store made before the window, so that the store outlives it.
 * Two scenes share a sample contact that is in no store.
 */
#include "Gallery.h"

#include "app/ContactEditWin.h"
#include "foundation/time/LibDateTime.h"
#include "model/records/pimContact.h"
#include "model/settings/SettingsFolder.h"
#include "model/settings/kinds/SharedEmailAccountData.h"
#include "model/settings/services/SharedModemData.h"
#include "platform/app/BApplication.h"
#include "services/dialogs/ContactInfoWin.h"
#include "services/dialogs/FilePropertiesWin.h"
#include "services/dialogs/MaintWindow.h"
#include "services/dialogs/SwapAddressWin.h"
#include "services/dialogs/TipOfDayWin.h"
#include "services/dialogs/qAboutWindow.h"
#include "services/mail/AccountWin.h"
#include "services/modem/DialWin.h"
#include "support/TestPaths.h"
#include "support/driver/DriverMenus.h"
#include "support/store/RunningStore.h"

namespace {

// Returned by value, so each scene has its own copy. The two addresses are of different kinds,
// which gives the e-mail chooser more than one to list.
pimContact SampleContact() {
    pimContact contact;
    contact.Name().SetName("Zoë Anne Berg");
    contact.Name().SetTitle("Harbour master");
    contact.Emails().Add(1, "zoe@example.org", false);
    contact.Emails().Add(2, "z.berg@harbour.example.com", false);
    return contact;
}

} // namespace

SCENE(about) {
    gallery::Save(driver::Show(new qAboutWindow).get());
}

SCENE(tip_of_the_day) {
    const auto window = driver::Show(new TipOfDayWin);
    // The path is set before the clicks, so that they step through these tips.
    window->SetTipsPath(EtcPath("tips").Path());
    driver::Click(window.get(), "next_btn");
    driver::Click(window.get(), "next_btn");
    gallery::Save(window.get());
}

SCENE(swap_address) {
    const auto window = driver::Show(new SwapAddressWin(be_app));
    driver::Change(window.get(), [&] {
        // The kind is a std::string so that == compares the text and not two pointers. Office
        // alone is passed as true.
        for (const std::string kind : {"Home", "Office", "Postal", "Parcel"})
            window->AddAddress(kind.c_str(), kind == "Office");
        // Done in the same change as the adding, so the first picture already shows the addresses
        // after the swap.
        window->SwapSelected();
    });
    gallery::Save(window.get());
    driver::Click(window.get(), "with/menu");
    gallery::Save(window.get(), "with");
    driver::CloseMenus();
}

SCENE(maintenance) {
    gallery::Save(driver::Show(new MaintWindow).get());
}

SCENE(dial) {
    const RunningStore store;
    const auto window = driver::Show(new DialWin(store.Context()));
    // The number is only typed and the button is left alone, so this scene makes no call.
    driver::Type("555-1234");
    gallery::Save(window.get());
}

// With no modem where the settings say, the call cannot begin.
SCENE(dial_failed) {
    const RunningStore store;
    // Changed under the store's lock, and before the window that will use the setting is made.
    store.Locked([&] { store->modem.SetDevice(HomePath("no-modem").c_str()); });
    const auto window = driver::Show(new DialWin(store.Context()));
    driver::Type("555-1234");
    gallery::SaveBox([&] { driver::Click(window.get(), "button"); }, "no_modem");
}

SCENE(file_properties) {
    const RunningStore store;
    const auto window = driver::Show(new FilePropertiesWin(store.Context()));
    window->SetTo(2'621'440, 1545, LibDateTime(26, 9, 2001), LibDateTime(), 0.425, "1.0.0");
    gallery::Save(window.get());
}

SCENE(contact_info) {
    const RunningStore store;
    const pimContact contact = SampleContact();
    const auto window = driver::Show(new ContactInfoWin(store.Context()));
    // The store is locked inside the window's change. The window is handed a pointer, and the
    // contact is declared before it so as to outlive it.
    driver::Change(window.get(), [&] { store.Locked([&] { window->SetContact(&contact); }); });
    gallery::Save(window.get());
}

SCENE(email_chooser) {
    const pimContact contact = SampleContact();
    const auto window = driver::Show(new AccountWin("E-mail Accounts"));
    // The temporary account data lasts until SetTo returns, so its kinds can be read during the
    // call.
    window->SetTo(SharedEmailAccountData(NOTIFY_EMAIL_ACCOUNTS).Kinds(), &contact);
    gallery::Save(window.get());
}

SCENE(contact_form) {
    gallery::Save(driver::Show(new ContactEditWin).get());
}
