/*
 * Prepares a handheld synchronization: it keeps the window's controls in step with the state of
 * the connection, fills the menus that map fields to kinds, and removes synchronization marks from
 * the records. Button and menu messages arrive in MessageReceived and lead to the private steps,
 * while the public operations lock the window themselves because they may come from other threads.
 * Where both locks are needed, the window's is taken before the store's; a caller that already
 * holds the store lock could deadlock. The port path is fixed when a check or transaction starts
 * and can be fetched with DevicePath.
 */
#include "services/sync/ContactSyncWindow.h"

#include "foundation/files/qResources.h"
#include "model/Commands.h"
#include "model/records/pimPropertyList.h"
#include "model/settings/formats/SharedDateData.h"
#include "model/settings/formats/SharedTimeData.h"
#include "model/settings/kinds/SharedAddressLocationData.h"
#include "model/settings/kinds/SharedEmailAccountData.h"
#include "model/settings/kinds/SharedPhoneLocaleData.h"
#include "model/settings/recordlists/SharedContactList.h"
#include "model/settings/recordlists/SharedEventList.h"
#include "model/store/ContactDataLooper.h"
#include "model/store/podInterface.h"
#include "platform/interface/controls/BButton.h"
#include "platform/interface/controls/BStringView.h"
#include "platform/interface/dialogs/BAlert.h"
#include "platform/support/BAutolock.h"
#include "services/sync/PalmSyncView.h"
#include "toolkit/shell/MessageBoxes.h"
#include "toolkit/widgets/buttons/LibPictureButton.h"
#include "toolkit/widgets/menus/LibMenuButton.h"

#include <functional>

namespace {

constexpr uint32 kSyncRecordUid = 1;
constexpr char kUsualPortFolder[] = "/dev/ports/";
/// The position of "None" in a menu of kinds.
constexpr int32 kNoKind = 0;

// "None" has to be added first, because FindConflict takes position 0 to mean that no kind is
// chosen. The name getter is a pointer to a member function, which std::invoke calls on the kind.
// The caller holds the store lock while the names are read.
void OfferKinds(LibMenuButton* menu, const auto& kinds, auto nameOf) {
    menu->Clear();
    menu->AddItem("None");
    menu->AddSeparatorItem();
    for (const auto* kind : kinds)
        menu->AddItem(std::invoke(nameOf, kind));
}

/// Needs the store lock.
LibString TimeOf(const FormatContext& context, const BMessage& syncRecord) {
    // This also covers the empty record that SetDefaults returns when the data file has none.
    if (!syncRecord.HasInt32("date"))
        return "Never";
    LibDateTime when;
    when.Restore(syncRecord);
    return LibString().Formatted("%s @ %s", context.date.Format().Format(when).String(),
                                 context.time.Format().Format(when).String());
}

// The store stays locked from the first record to the save, so the list cannot change in between.
// Just the records that really lost a mark are passed on to be saved, and their number is the
// result.
size_t Purge(const WindowContext& context, const auto& masterList, uint32 kind) {
    const ContactData lock;
    std::vector<uint32> purged;
    for (auto* record : masterList) {
        if (record->RemoveSyncSource(KIND_HANDHELD_SYNC))
            purged.push_back(record->Uid());
    }
    context.save(kind, purged);
    return purged.size();
}

} // namespace

void ContactSyncWindow::MessageReceived(BMessage* message) {
    switch (message->what) {
    case MSG_SYNC_SET_TOGGLED:
        return UpdateSelection();
    case MSG_SYNC_FIELD_KIND:
        return AdjustPhoneChoices(message->FindInt32("index"));
    case MSG_SYNC_CHECK_PORT:
        return CheckPalmPort();
    case MSG_SYNC_CANCEL:
        return Cancel();
    case MSG_SYNC_PURGE:
        return PurgeData();
    case MSG_SYNC_START:
        return Apply();
    default:
        return LibWindow::MessageReceived(message);
    }
}

bool ContactSyncWindow::QuitRequested() {
    Hide();
    return false;
}

// Needs the window's lock. The port name is appended without a separator, so a folder from the
// resources must end in a slash: with the usual folder, a port shown as "serial1" gives
// "/dev/ports/serial1".
void ContactSyncWindow::BuildDevicePath() {
    m_devicePath = qResources().GetString("QF:SERIAL_PATH");
    if (m_devicePath.IsEmpty())
        m_devicePath = kUsualPortFolder;
    m_devicePath += m_portMenu->Text();
}

LibString ContactSyncWindow::DevicePath() {
    const BAutolock lock(this);
    return m_devicePath;
}

void ContactSyncWindow::CheckPalmPort() {
    const BAutolock lock(this);
    BuildDevicePath();
    // Stays disabled until SetUserData reports the handheld or Cancel is used.
    m_checkButton->SetEnabled(false);
}

void ContactSyncWindow::SetUserData(BMessage*) {
    const BAutolock windowLock(this);
    m_connected = true;
    m_cancelButton->SetEnabled(false);
    SetFeel(B_NORMAL_WINDOW_FEEL);
    m_checkButton->SetEnabled(true);
    m_userMenu->SetEnabled(true);
    m_userMenu->Clear();
    // Runs before the store lock is taken below, as AdjustPhoneChoices takes that lock itself for
    // each row.
    for (int32 index = 0; index < PalmSyncView::kFieldCount; ++index)
        AdjustPhoneChoices(index);

    const ContactData lock;
    m_settings->AddressKind()->Clear();
    for (const pimAddressLocation* kind : m_context.addressKinds.Kinds())
        m_settings->AddressKind()->AddItem(kind->Name());
    m_note->SetText(LibString().Formatted("Last Syncronization : %s",
                                          TimeOf(m_context, SetDefaults()).String()));
    m_purgeButton->SetEnabled(true);
    m_syncButton->SetEnabled(true);
}

void ContactSyncWindow::UpdateSelection() {
    const BAutolock lock(this);
    m_syncButton->SetEnabled(m_connected && m_settings->HasAnyDataSet());
}

void ContactSyncWindow::RunPalm(BMessage&) {
    CancelTransaction();
}

void ContactSyncWindow::CancelTransaction() {
    const BAutolock lock(this);
    m_cancelButton->SetEnabled(false);
}

// The store lock nests: SetUserData already holds it when it calls this. A failed read may have
// left something in the record, so it is emptied before it is returned.
BMessage ContactSyncWindow::SetDefaults() {
    const ContactData lock;
    BMessage record;
    if (ContactData::data->database.Obtain(KIND_HANDHELD_SYNC, kSyncRecordUid, record) != B_OK)
        record.MakeEmpty();
    return record;
}

ContactSyncWindow::FieldState ContactSyncWindow::AddState(int32 index, BMessage&) {
    const BAutolock lock(this);
    return StateOf(index);
}

ContactSyncWindow::FieldState ContactSyncWindow::StateOf(int32 index) const {
    const PalmSyncView::FieldRow& row = m_settings->Field(index);
    return {row.choice->CurrentSelection(), row.kind->CurrentSelection()};
}

// Takes the strings stored under the field name in order and stops at the first index that has
// none, so a message without the field leaves the menu empty.
void ContactSyncWindow::SetChoices(LibMenuField* menu, const BMessage* message, const char* field) {
    menu->Clear();
    for (int32 index = 0; message->HasString(field, index); ++index)
        menu->Add(message->FindString(field, index));
}

void ContactSyncWindow::SetEmail(LibMenuButton* menu, const pimEmailAccountList& kinds) {
    OfferKinds(menu, kinds, &pimEmailAccount::Name);
}

void ContactSyncWindow::SetPhone(LibMenuButton* menu, const pimPhoneLocaleList& kinds) {
    OfferKinds(menu, kinds, &pimPhoneLocale::Name);
}

void ContactSyncWindow::SetCustom(LibMenuButton* menu, const pimPropertyList& properties) {
    OfferKinds(menu, properties, &pimProperty::Label);
}

// The index can come from a message, so one out of range is ignored. Refilling replaces the items
// of the row's kind menu: a row set to phone gets the phone kinds, and any other choice gets the
// email kinds.
void ContactSyncWindow::AdjustPhoneChoices(int32 index) {
    if (index < 0 || index >= PalmSyncView::kFieldCount)
        return;
    const PalmSyncView::FieldRow& row = m_settings->Field(index);
    const ContactData lock;
    if (row.choice->CurrentSelection() == PalmSyncView::kPhone)
        SetPhone(row.kind, m_context.phoneKinds.Kinds());
    else
        SetEmail(row.kind, m_context.emailKinds.Kinds());
}

// Compares each row with the ones above it, nearest first. Both choice and kind must agree, since
// the same position means different things in the phone and email menus. Say rows 0 and 2 both
// hold choice 1 and kind 3, and row 1 differs: row 2 is compared with row 1, then with row 0, and
// 0 is returned. Rows set to "None" or with nothing marked (-1) do not conflict.
int32 ContactSyncWindow::FindConflict() const {
    for (int32 later = 1; later < PalmSyncView::kFieldCount; ++later) {
        for (int32 earlier = later - 1; earlier >= 0; --earlier) {
            if (StateOf(later).kind > kNoKind && StateOf(later) == StateOf(earlier))
                return earlier;
        }
    }
    return -1;
}

void ContactSyncWindow::Apply() {
    // The mapping matters just when addresses are to be exchanged. A conflict returns here, before
    // the path, the note or a button has changed.
    if (const int32 row = m_settings->HasAddresses() ? FindConflict() : -1; row >= 0) {
        LibInfoNoWait("The Address item labeled '%s' is mapped to a field that has already been "
                      "mapped.\n\nPlease change it to either None or to another selection",
                      m_settings->Field(row).kind->LabelText());
        return;
    }
    BuildDevicePath();
    m_note->SetText("Please press HotSync button on PDA now.");
    // While the window waits for the handheld it blocks the program's other windows, and the
    // cancel button is enabled as the way out. Cancel and SetUserData restore the normal feel.
    SetFeel(B_MODAL_APP_WINDOW_FEEL);
    m_checkButton->SetEnabled(false);
    m_syncButton->SetEnabled(false);
    m_purgeButton->SetEnabled(false);
    m_cancelButton->SetEnabled(true);
}

void ContactSyncWindow::Cancel() {
    CancelTransaction();
    m_note->SetText("Transaction canceled.");
    SetFeel(B_NORMAL_WINDOW_FEEL);
    m_checkButton->SetEnabled(true);
    m_purgeButton->SetEnabled(true);
}

void ContactSyncWindow::PurgeData() {
    // The position of the "Purge" button, counted from 0 for "Cancel". Go waits for the answer and
    // the alert then deletes itself, so it is not deleted here.
    constexpr int32 kPurge = 1;
    auto* question = new BAlert("",
                                "Are you certain you wish to purge current database of "
                                "synchronization information?  You will not be able to synchronize "
                                "current database with external source afterwards.",
                                "Cancel", "Purge");
    if (question->Go() != kPurge)
        return;

    // Each call takes and releases the store lock by itself, so the store is not held while the
    // question is open or between the two lists.
    const size_t contacts = Purge(m_context, m_context.contacts, KIND_CONTACT);
    const size_t events = Purge(m_context, m_context.events, KIND_EVENT);
    if (contacts + events > 0)
        LibInfoNoWait("%zu contacts and %zu events were purged", contacts, events);
    else
        LibInfoNoWait("There were no contacts or events to purge");
}
