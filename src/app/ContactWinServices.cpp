/*
 * Sends mail to a contact and brings up the tip window on behalf of the contact window. Mailing
 * works on copies taken from the store, while the tip window is given its setting from the store
 * each time it is shown.
 */
#include "app/ContactWin.h"

#include "contacts/ContactTable.h"
#include "model/settings/SettingsFolder.h"
#include "model/settings/SharedGeneralData.h"
#include "model/settings/kinds/SharedEmailAccountData.h"
#include "model/settings/recordlists/SharedContactList.h"
#include "model/store/ContactDataLooper.h"
#include "services/dialogs/TipOfDayWin.h"
#include "services/mail/ContactEmailer.h"

void ContactWin::EmailContact() {
    // An edit still open in a cell is ended before the selection is read and its contact copied.
    FinishCellEdit(*Table());
    EmailContact(Table()->CurrentSelectionUid());
}

void ContactWin::EmailContact(uint32 uid) {
    pimContact contact;
    pimEmailAccountList kinds;
    {
        // The stored contact is used only under this lock, so it is copied, and the lock is
        // released at the end of the block, before the mail is sent.
        const ContactData lock;
        const pimContact* stored = ContactData::data->contacts.FindByUid(uid, false);
        if (!stored)
            return;
        contact = *stored;
        kinds = ContactData::data->emailKinds.Kinds();
    }
    if (ContactEmailer().Send(kinds, &contact))
        EditContact(uid);
}

void ContactWin::PostTipOfDay() {
    // `Use` reports false while there is no window, so only a new one gets its path and first tip
    // here.
    if (!m_tipWindow.Use([](TipOfDayWin&) {})) {
        m_tipWindow.Prepare([](TipOfDayWin& window) {
            window.SetTipsPath(EtcPath("tips").Path());
            window.NextTip();
        });
    }
    m_tipWindow.Use([](TipOfDayWin& window) {
        const ContactData lock;
        window.SetShowNextTime(ContactData::data->general.TipOfDay());
    });
    m_tipWindow.Pop();
}
