/*
 * Carries a finished cell edit from the table into the contact. `IncellEdit` finds the row and its
 * cell, takes the store lock and hands the text to `StoreCell`, which chooses by column name
 * between the entries of a kind, the name fields and the fixed columns. The answer of the storing
 * function travels back up: only a real change stamps the contact and returns its uid, so an
 * untouched cell causes no save.
 */
#include "contacts/ContactTable.h"

#include <cstdio>
#include <functional>

#include "codes/Codes.h"
#include "model/records/pimContact.h"
#include "model/settings/kinds/SharedAddressLocationData.h"
#include "model/settings/kinds/SharedEmailAccountData.h"
#include "model/settings/kinds/SharedPhoneLocaleData.h"
#include "model/store/ContactData.h"
#include "toolkit/table/FinishEdit.h"

using namespace contact_columns;

// Each of the functions that store a cell answers whether the contact changed.
namespace {

/// The entry that a kind's cell shows, which is the default or first of several (`ShownOf`).
/// Editing any other would overwrite it with the text of this one.
template <typename Entry, typename Kind, typename KindUid, typename ShownOf>
Entry* ShownEntry(const LinkList<Entry>& entries, KindUid kindUid, const pimObjectList<Kind>& kinds,
                  const LibString& kindName, ShownOf shownOf) {
    // With two Home numbers of which the second is the default, `shownOf` returns the second for
    // both. The first differs from it and is passed over, and the second is returned. Null means
    // that the contact has no entry of a kind with this name.
    Entry* shown = nullptr;
    for (Entry* entry : entries) {
        const uint32 uid = std::invoke(kindUid, entry);
        const Kind* kind = kinds.FindByUid(uid);
        if (kind && kind->Name() == kindName && shownOf(uid) == entry)
            shown = entry;
    }
    return shown;
}

bool StoreAddress(const FormatContext& context, pimAddressList& addresses, const Key& key,
                  const char* text) {
    const pimAddressLocationList& kinds = context.addressKinds.Kinds();
    const pimAddressLocation* kind = kinds.Find(key.kind);
    if (!kind)
        return false;
    pimAddress* address = ShownEntry(addresses, &pimAddress::Uid, kinds, key.kind,
                                     [&](uint32 uid) { return addresses.ShownOfKind(uid); });
    // An address may exist without being the one found above, so it is looked up by the kind's uid
    // before the cell counts as empty.
    if (!address)
        address = addresses.FindByUid(kind->Uid(), false);
    // Passing through an empty cell adds no address: the contact is not saved for it.
    if (address ? (address->*key.field->get)() == text : *text == '\0')
        return false;
    // Reached without an address only when there is text to keep. Typing "Paris" into an empty
    // city cell creates the address here and then sets its city, while clearing the city of an
    // existing address stores the empty text as a change.
    if (!address)
        address = addresses.FindByUid(kind->Uid(), true);
    (address->*key.field->set)(text);
    return true;
}

bool StoreEmail(const FormatContext& context, pimEmailList& emails, const Key& key,
                const char* text) {
    const pimEmailAccountList& kinds = context.emailKinds.Kinds();
    const pimEmailAccount* kind = kinds.Find(key.kind);
    pimEmail* email = ShownEntry(emails, &pimEmail::Account, kinds, key.kind,
                                 [&](uint32 uid) { return emails.ShownOfAccount(uid); });
    if (!kind || (email && email->Address() == text))
        return false;
    if (email)
        email->SetAddress(text);
    else
        emails.Add(kind->Uid(), text, false);
    return true;
}

// A missing number compares as empty text, so leaving an empty cell empty adds nothing. The
// extension mark from the settings goes along with the typed text, both for a changed number and
// for a new one.
bool StorePhoneNumber(const FormatContext& context, pimPhoneNumberList& numbers, const Key& key,
                      const char* text) {
    const SharedPhoneLocaleData& settings = context.phoneKinds;
    const pimPhoneLocale* kind = settings.Kinds().Find(key.kind);
    pimPhoneNumber* number = ShownEntry(numbers, &pimPhoneNumber::Uid, settings.Kinds(), key.kind,
                                        [&](uint32 uid) { return numbers.ShownOfKind(uid); });
    // The cell shows no extension, so storing an untouched one would drop it.
    if (!kind || (number ? number->Number().View() : "") == text)
        return false;
    if (number)
        number->SetNumber(text, settings.ExtensionMark());
    else
        numbers.Add(kind->Uid(), text, settings.ExtensionMark(), false);
    return true;
}

bool StoreKindCell(const FormatContext& context, pimContact& contact, const Key& key,
                   const char* text) {
    switch (key.field->code) {
    case NOTIFY_ADDRESS:
        return StoreAddress(context, contact.Addresses(), key, text);
    case NOTIFY_EMAIL_ACCOUNTS:
        return StoreEmail(context, contact.Emails(), key, text);
    default:
        return StorePhoneNumber(context, contact.PhoneNumbers(), key, text);
    }
}

// The columns of kinds are tried first, by taking the column's name apart as a key. An unchanged
// value matches no branch: a name field with the same text drops out of the loop, fails the tests
// for the fixed columns and ends at false, just as an unknown column does.
bool StoreCell(const FormatContext& context, pimContact& contact, std::string_view column,
               const TableCell& cell) {
    const char* text = cell.FindString();
    if (const auto key = ParseKey(column))
        return StoreKindCell(context, contact, *key, text);

    for (const NameField& field : NameFields()) {
        if (column == field.style.key && (contact.Name().*field.get)() != text) {
            (contact.Name().*field.set)(text);
            return true;
        }
    }
    // Flag columns are read from the cell as a bool; `text` serves only the columns that hold
    // text.
    if (column == "marked" && contact.Marked() != cell.FindBool())
        contact.SetMarked(cell.FindBool());
    else if (column == "deskbar" && contact.DeskBar() != cell.FindBool())
        contact.SetDeskBar(cell.FindBool());
    else if (column == "access" && contact.AccessName() != text)
        contact.SetAccess(text);
    else
        return false;
    return true;
}

} // namespace

uint32 ContactTable::IncellEdit(const BMessage* message) {
    // The row may have moved since the edit ended, so its index cannot be trusted.
    TableListItem* row = ItemAtUid(message->FindInt32("uid"));
    const char* column = message->FindString("column");
    if (!row || !column)
        return 0;
    // Has to come before the cell is used, because the storing functions read the row's cell and
    // not the message.
    PutBackEditedValue(*row, *message);
    const TableCell* cell = row->FindCell(column);
    if (!cell) {
        std::fprintf(stderr, "Unable to locate column %s\n", column);
        return 0;
    }

    // Held until the return, since the contact belongs to the master list and may be used only
    // under the lock. The contact can have been deleted while its cell was being edited, in which
    // case `ContactOf` gives null and there is nothing to save.
    const ContactData lock;
    pimContact* contact = ContactOf(*row);
    if (!contact || !StoreCell(m_context, *contact, column, *cell))
        return 0;
    contact->SetLastModified(LibDateTime());
    return contact->Uid();
}
