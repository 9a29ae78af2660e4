/*
 * Moves a contact between a pimContact record and the controls of the card. SetTo first resets the
 * controls through SetDefaults and then fills them from the record; SetFrom goes the other way and
 * writes what the controls show into a record. Addresses pass through m_addresses, the view's
 * working list, and property values are laid over rows made from the shared property definitions.
 * SetFrom leaves the uid and the two moments of the record to its caller.
 */
#include "card/ZuraruvView.h"

#include "card/PhoneTable.h"
#include "card/properties/CustomView.h"
#include "card/properties/PropertiesList.h"
#include "card/tabs/AttachmentsView.h"
#include "card/tabs/NotesView.h"
#include "card/tabs/urlView.h"
#include "model/records/pimContact.h"
#include "model/settings/defaults/SharedContactData.h"
#include "model/settings/kinds/SharedPropertyData.h"
#include "model/settings/lists/SharedGroupsData.h"
#include "model/store/ContactData.h"
#include "parts/EmailTable.h"
#include "parts/GroupListView.h"
#include "platform/interface/controls/BCheckBox.h"
#include "toolkit/entry/LibEditEntry.h"
#include "toolkit/widgets/labels/DateTimeView.h"
#include "toolkit/widgets/labels/LibStringView.h"
#include "toolkit/widgets/menus/LibMenuButton.h"

#include <algorithm>

namespace {

/// In the order of the menu.
constexpr pimAccess kAccessChoices[] = {kAccessPrivate, kAccessProtected, kAccessPublic};

// Returns a copy made while the lock is held, so the caller can read the defaults after the lock
// is gone.
pimContactDefaults ContactDefaults(const SharedContactData& settings) {
    const ContactData lock;
    return settings.Defaults();
}

} // namespace

void ZuraruvView::SetDefaults() {
    ShowName(pimName());
    m_marked->SetValue(B_CONTROL_OFF);
    m_deskbar->SetValue(B_CONTROL_OFF);

    const pimContactDefaults defaults = ContactDefaults(m_context.contactDefaults);
    SetAccess(defaults.Access());
    m_defaultCountry = defaults.Country();
    m_addresses = pimAddressList();
    UpdateAddresses(true);
    m_locationMenu->SetText(defaults.AddressKind());
    ChangeAddress();

    m_emails->SetTo({});
    m_emails->DeselectAll();
    m_phones->SetTo({});
    m_phones->DeselectAll();
    // An open cell edit is ended before its row is deleted. SetFrom passes true instead, because
    // it reads the rows next.
    m_keywords->ClearCurrentEdit(false);
    m_keywords->DeleteAllItems();
    m_groups->DeselectAll();
    EmailItemSelected();
    PhoneItemSelected();
    KeywordSelected();

    m_notes->MakeEmpty();
    m_web->MakeEmpty();
    m_attachments->MakeEmpty();
    ShowPropertyDefinitions();
    m_properties->ItemSelected();

    // Opening a data file changes the formats without a notification.
    UpdateDataFormat();
    UpdateTimeFormat();
    const LibDateTime now;
    SetCreation(now);
    SetLastModified(now);
}

// The reset has to come first: keywords and groups are only added below, so those of the contact
// shown before would otherwise stay.
void ZuraruvView::SetTo(pimContact& contact) {
    SetDefaults();
    ShowName(contact.Name());
    m_marked->SetValue(contact.Marked());
    m_deskbar->SetValue(contact.DeskBar());
    SetAccess(contact.Access());

    m_addresses = contact.Addresses();
    UpdateAddresses(true);
    ShowFirstAddress();

    m_emails->SetTo(contact.Emails());
    m_phones->SetTo(contact.PhoneNumbers());
    for (const LibString* keyword : contact.KeyWords()) {
        if (!keyword->IsEmpty())
            AppendKeyword(*keyword);
    }
    for (const uint32* uid : contact.Groups())
        SelectGroup(*uid);

    m_notes->SetTo(contact.Notes());
    m_web->SetTo(contact.Urls());
    m_attachments->SetTo(contact.Attachments());
    MergeProperties(contact.Properties());

    SetCreation(contact.Created());
    SetLastModified(contact.LastModified());
}

// Changes the form as well as the record: it ends an open keyword edit, refreshes the title and
// validates the property list.
void ZuraruvView::SetFrom(pimContact& contact) {
    ReadName(contact.Name());
    UpdateName();
    contact.SetMarked(m_marked->Value() == B_CONTROL_ON);
    contact.SetDeskBar(m_deskbar->Value() == B_CONTROL_ON);
    contact.SetAccess(GetAccess());

    // Has to precede the copy, which reads m_addresses and not the address fields.
    SetCurrentAddress();
    contact.Addresses().CopyFilled(m_addresses);

    m_emails->SetFrom(contact.Emails());
    m_phones->SetFrom(contact.PhoneNumbers());
    m_keywords->ClearCurrentEdit(true);
    // The list is rebuilt from the rows, so a removed keyword disappears from the record; rows
    // with blank text are skipped.
    contact.KeyWords().Clear();
    for (int32 index = 0; index < m_keywords->CountItems(); ++index) {
        if (const char* keyword = m_keywords->ItemAt(index)->CellAt(0).Text(); *keyword)
            contact.KeyWords().Add(keyword);
    }
    ReadGroups(contact.Groups());

    m_notes->SetFrom(contact.Notes());
    m_web->SetFrom(contact.Urls());
    m_attachments->SetFrom(contact.Attachments());
    m_properties->List()->Validate();
    m_properties->List()->SetFrom(contact.Properties());
}

void ZuraruvView::ShowName(const pimName& name) {
    m_prefix->SetText(name.Prefix());
    m_first->SetText(name.First());
    m_middle->SetText(name.Middle());
    m_last->SetText(name.Last());
    m_suffix->SetText(name.Suffix());
    UpdateName();
}

void ZuraruvView::ReadName(pimName& name) const {
    name.SetPrefix(m_prefix->Text());
    name.SetFirst(m_first->Text());
    name.SetMiddle(m_middle->Text());
    name.SetLast(m_last->Text());
    name.SetSuffix(m_suffix->Text());
}

LibString ZuraruvView::GetProperName() const {
    pimName name;
    ReadName(name);
    return name.GetFullName();
}

void ZuraruvView::UpdateName() {
    m_title->SetTruncatedText(GetProperName(), B_TRUNCATE_END);
}

// The menu index selects from kAccessChoices, so index 1 gives kAccessProtected. Without a
// selection the index is negative and the contact counts as public.
pimAccess ZuraruvView::GetAccess() const {
    const int32 index = m_access->CurrentSelection();
    return index < 0 ? kAccessPublic : kAccessChoices[index];
}

// An access value that is not in kAccessChoices leaves the menu as it was.
void ZuraruvView::SetAccess(pimAccess access) {
    const auto choice = std::ranges::find(kAccessChoices, access);
    if (choice != std::end(kAccessChoices))
        m_access->SetItem(static_cast<int32>(choice - kAccessChoices));
}

void ZuraruvView::SetCreation(const LibDateTime& moment) {
    m_created->SetTo(moment);
}

void ZuraruvView::SetLastModified(const LibDateTime& moment) {
    m_modified->SetTo(moment);
}

// The groups that the contact was in already keep their order.
void ZuraruvView::ReadGroups(pimUids& groups) const {
    std::vector<uint32> selected = SelectedGroups();
    {
        // Selected uids whose group no longer exists are dropped. The lock covers just this
        // lookup, as the rest works on local lists.
        const ContactData lock;
        const pimGroupList& known = std::as_const(m_context.groups).Groups();
        std::erase_if(selected, [&](uint32 uid) { return !known.FindByUid(uid); });
    }

    // With groups 5, 2, 9 and a selection of 9, 7, 2, the first loop drops 5 and takes 2 and 9,
    // and the second appends 7, giving 2, 9, 7. Erasing each match also keeps a uid from being
    // added twice.
    pimUids result;
    for (const uint32* uid : groups) {
        if (std::erase(selected, *uid) > 0)
            result.Add(*uid);
    }
    for (const uint32 uid : selected)
        result.Add(uid);
    groups = std::move(result);
}

// Empties the list before adding the definitions, so values typed into it are lost unless the
// caller has saved them and merges them back.
void ZuraruvView::ShowPropertyDefinitions() {
    PropertiesList& list = *m_properties->List();
    list.MakeEmpty();

    const ContactData lock;
    const SharedPropertyData& definitions = m_context.properties;
    list.AddFields(definitions.BuiltIn(), kApplicationProperty, true);
    list.AddFields(definitions.UserDefined(), kDatabaseProperty, true);
}

// Expects the definition rows to be present already. The last argument is false for the
// application and database categories, which ShowPropertyDefinitions has filled, and true for the
// contact's own properties, which have no shared definition.
void ZuraruvView::MergeProperties(pimPropertyList& values) {
    PropertiesList& list = *m_properties->List();
    list.SetNextParentUid(values.NextParentUid());
    list.SetNextUid(values.NextUid());
    list.AddFields(values, kApplicationProperty, false);
    list.AddFields(values, kDatabaseProperty, false);
    list.AddFields(values, kContactProperty, true);
    m_properties->ItemSelected();
}

// Carries the values across a change of definitions: they are saved to a temporary list, the rows
// are rebuilt, and the values are merged back. Saving has to come before the rebuild.
void ZuraruvView::PropertyChange() {
    pimPropertyList values;
    m_properties->List()->Validate();
    m_properties->List()->SetFrom(values);
    ShowPropertyDefinitions();
    MergeProperties(values);
}
