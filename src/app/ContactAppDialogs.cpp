/*
 * Fills and shows the application's smaller windows, such as contact details, file properties and
 * the dialler, from the fields of a message or from the store. Several windows go through Prepare,
 * which gets a function that fills the window and the arguments for making it. Store data is read
 * under a ContactData lock held just for that step.
 */
#include "app/ContactApp.h"

#include "app/FileStatistics.h"
#include "card/properties/PropertyEditorWindow.h"
#include "model/settings/SharedGeneralData.h"
#include "model/settings/recordlists/SharedContactList.h"
#include "model/settings/recordlists/SharedEventList.h"
#include "model/store/ContactDataLooper.h"
#include "services/dialogs/ContactInfoWin.h"
#include "services/dialogs/FilePropertiesWin.h"
#include "services/dialogs/qAboutWindow.h"
#include "services/modem/DialWin.h"
#include "toolkit/shell/MessageBoxes.h"

namespace {

// Returns false and leaves the window as it was for uid 0, an unknown uid or a deleted contact.
// The lock covers SetContact too, because the contact found belongs to the shared list.
bool FillContactInfo(ContactInfoWin& window, uint32 uid) {
    const ContactData lock;
    const pimContact* contact = ContactData::data->contacts.FindByUid(uid, false);
    if (uid == 0 || !contact || contact->IsDeleted())
        return false;
    window.SetContact(contact);
    return true;
}

int32 CountRecords() {
    // Both sizes are read under one lock, so the sum describes a single moment.
    const ContactData lock;
    return ContactData::data->contacts.Size() + ContactData::data->events.Size();
}

} // namespace

void ContactApp::ShowContactInfo(const BMessage* message) {
    constexpr BPoint kOffset(8, 20);
    m_contactInfoWindow.Prepare(
        [&](ContactInfoWin& window) {
            if (!FillContactInfo(window, message->FindInt32("uid")))
                return;
            // The window is set a little off the given point: a location of (100, 50) puts its
            // corner at (108, 70). Without a location it stays where it is.
            if (BPoint location; message->FindPoint("location", &location) == B_OK)
                window.MoveTo(location + kOffset);
            window.Pop();
        },
        std::cref(Formats()));
}

void ContactApp::HideContactInfo() {
    m_contactInfoWindow.Hide();
}

void ContactApp::EditProperty(const BMessage* message) {
    // A pointer from another program means nothing in this one.
    void* owner = nullptr;
    if (!message->IsSourceRemote())
        message->FindPointer("owner", &owner);
    BMessage settings;
    message->FindMessage("data", &settings);

    m_propertyEditor.Prepare(
        [&](PropertyEditorWindow& editor) {
            // The owner is null when the request came from another program or named none.
            editor.SetOwner(static_cast<BLooper*>(owner));
            editor.SetProperty(message->FindInt16("type"), settings);
            editor.Pop();
        },
        std::cref(Windows()));
}

void ContactApp::ShowProperties() {
    const FileStatistics file;
    m_propertiesWindow.Prepare(
        [&](FilePropertiesWin& window) {
            window.SetTo(file.fileSize, CountRecords(), file.created, file.modified,
                         file.FractionUsed(0), file.version);
            window.Pop();
        },
        std::cref(Formats()));
}

void ContactApp::DialNumber(const BMessage* message) {
    m_dialWindow.Prepare(
        [&](DialWin& window) {
            window.PostMessage(message);
            window.Pop();
        },
        std::cref(Windows()));
}

void ContactApp::ShowAboutWindow() {
    m_aboutWindow.Pop();
}

void ContactApp::TipOfDayClosed(const BMessage* message) {
    const ContactData lock;
    SharedGeneralData& general = ContactData::data->general;
    bool show = false;
    // A missing field or an unchanged value ends here, so the preference is written only when the
    // user's choice differs from the stored one.
    if (message->FindBool("show", &show) != B_OK || show == general.TipOfDay())
        return;
    general.SetTipOfDay(show);
    ContactData::data->StorePreference(general);
}

void ContactApp::ShowPassword() {
    LibError("Password protection not yet implemented");
}
