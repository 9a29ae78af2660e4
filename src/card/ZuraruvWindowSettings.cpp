#include "card/ZuraruvWindow.h"

#include "card/ZuraruvView.h"
#include "card/tabs/AttachmentsView.h"
#include "codes/Codes.h"
#include "model/settings/formats/SharedDateData.h"
#include "model/settings/formats/SharedTimeData.h"
#include "model/settings/kinds/SharedAddressLocationData.h"
#include "model/settings/kinds/SharedEmailAccountData.h"
#include "model/settings/kinds/SharedPhoneLocaleData.h"
#include "model/settings/kinds/SharedPropertyData.h"
#include "model/settings/lists/ListSettings.h"
#include "model/settings/lists/SharedGroupsData.h"
#include "model/settings/recordlists/SharedContactList.h"
#include "model/settings/recordlists/SharedEventList.h"
#include "model/store/ContactData.h"

#include <cstdio>

// The entries with a list of choices read it each time, so they need no notification.
void ZuraruvWindow::SetSubscribed(bool subscribed) {
    const ContactData lock;
    const WindowContext& context = m_context;
    SharedData* const sources[] = {
        &context.date,       &context.time,       &context.groups,    &context.addressKinds,
        &context.emailKinds, &context.phoneKinds, &context.noteKinds, &context.contacts,
        &context.events,     &context.properties, &context.companies, &context.categories,
    };
    for (SharedData* source : sources) {
        if (subscribed)
            source->Subscribe(this);
        else
            source->UnSubscribe(this);
    }
}

bool ZuraruvWindow::SettingsChanged(const BMessage* message) {
    switch (message->what) {
    case NOTIFY_DATE:
        m_form->UpdateDataFormat();
        return true;
    case NOTIFY_TIME:
        m_form->UpdateTimeFormat();
        return true;
    case NOTIFY_GROUPS:
        UpdateGroups();
        return true;
    case NOTIFY_ADDRESS:
        UpdateAddresses();
        return true;
    case NOTIFY_EMAIL_ACCOUNTS:
        UpdateEmailLocations();
        return true;
    case NOTIFY_PHONE_LOCALE:
        UpdatePhoneLocations();
        return true;
    case NOTIFY_NOTES:
        UpdateNoteTypes();
        return true;
    case NOTIFY_PROPERTY:
        m_form->PropertyChange();
        return true;
    case NOTIFY_COMPANY:
        m_form->UpdateCompanies();
        return true;
    case NOTIFY_CATEGORY:
        fputs("cat change in zuraruv\n", stderr);
        return true;
    case NOTIFY_CONTACTS:
        m_form->ContactChanged(message);
        return true;
    case NOTIFY_EVENTS:
        m_form->EventChanged(message);
        return true;
    default:
        return false;
    }
}

void ZuraruvWindow::TakeSettings() {
    const BAutolock lock(this);
    UpdateEmailLocations();
    UpdatePhoneLocations();
    UpdateGroups();
    UpdateNoteTypes();
    SetDefaults();
}

void ZuraruvWindow::DataFileChanged() {
    const BAutolock lock(this);
    Cancel();
    // Emptied first, or the old file's numbers would be looked up among the new file's kinds.
    SetDefaults();
    TakeSettings();
}

void ZuraruvWindow::UpdateNoteTypes() {
    m_form->UpdateNoteTypes();
}

void ZuraruvWindow::UpdateAddresses() {
    const BAutolock lock(this);
    m_form->UpdateAddresses(false);
}

void ZuraruvWindow::UpdateEmailLocations() {
    const BAutolock lock(this);
    m_form->UpdateEmailLocations();
}

void ZuraruvWindow::UpdatePhoneLocations() {
    const BAutolock lock(this);
    m_form->UpdatePhoneLocations();
}

void ZuraruvWindow::UpdateGroups() {
    const BAutolock lock(this);
    m_form->UpdateGroups();
}
