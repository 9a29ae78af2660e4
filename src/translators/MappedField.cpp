/*
 * Moves single texts between a contact and the flat fields of a file format. `MappedText` reads
 * and `SetMappedText` writes; both handle telephone, e-mail, link and note themselves and reach
 * the remaining fields, the parts of an address, through one table. Birthdays are kept as property
 * text in the user's date format. `SetMappedText` does not call `ExistingKind`, so a uid that the
 * open file may lack has to be replaced beforehand.
 */
#include "translators/MappedField.h"

#include "foundation/text/Ascii.h"
#include "model/context/FormatContext.h"
#include "model/records/pimContact.h"
#include "model/settings/formats/SharedDateData.h"
#include "model/settings/kinds/SharedAddressLocationData.h"
#include "model/settings/kinds/SharedEmailAccountData.h"
#include "model/settings/kinds/SharedPhoneLocaleData.h"
#include "model/settings/kinds/SharedPropertyData.h"
#include "translators/pimTranslator.h"

#include <algorithm>

namespace {

using enum MappedField;

// Ties a field to the getter and setter of `pimAddress`, so that reading and writing share one
// table.
struct AddressPart {
    MappedField field;
    const LibString& (pimAddress::*get)() const;
    void (pimAddress::*set)(const char*);
};

constexpr AddressPart kAddressParts[] = {
    {kCompany, &pimAddress::Company, &pimAddress::SetCompany},
    {kTitle, &pimAddress::Title, &pimAddress::SetTitle},
    {kDepartment, &pimAddress::Department, &pimAddress::SetDepartment},
    {kStreet, &pimAddress::Street1, &pimAddress::SetStreet1},
    {kStreet2, &pimAddress::Street2, &pimAddress::SetStreet2},
    {kCity, &pimAddress::City, &pimAddress::SetCity},
    {kState, &pimAddress::State, &pimAddress::SetState},
    {kPostalCode, &pimAddress::PostalCode, &pimAddress::SetPostalCode},
    {kCountry, &pimAddress::Country, &pimAddress::SetCountry},
};

const AddressPart& PartFor(MappedField field) {
    // A miss is not checked: it would dereference the end of the table. Callers come here only
    // after telephone, e-mail, link and note are dealt with, so a new address field needs a row
    // above.
    return *std::ranges::find(kAddressParts, field, &AddressPart::field);
}

void Verify(const FormatContext& context, MappedField field, LibString& text) {
    if (field == kCompany)
        pimTranslator::VerifyCompany(context, text);
    else if (field == kCity)
        pimTranslator::VerifyCity(context, text);
    else if (field == kState)
        pimTranslator::VerifyState(context, text);
    else if (field == kCountry)
        pimTranslator::VerifyCountry(context, text);
}

uint32 KindOrFirst(const auto& kinds, uint32 uid) {
    // An empty list has no first kind to fall back on, so the uid is returned as it is. With kinds
    // 4 and 7, 7 stays 7 and 1 becomes 4.
    return kinds.IsEmpty() || kinds.FindByUid(uid) ? uid : (*kinds.begin())->Uid();
}

/// The digits of an extension that begins at `at` with "x", "ext", "ext." or the user's own mark,
/// perhaps followed by blanks, and ends the text; empty when there is none.
std::string_view ExtensionAt(std::string_view text, size_t at, char mark) {
    std::string_view rest = text.substr(at);
    // Tested before the single signs, so that a user's mark of "e" does not take only the first
    // letter of "ext".
    if (ascii::EqualIgnoringCase(rest.substr(0, 3), "ext"))
        rest.remove_prefix(rest.substr(3).starts_with('.') ? 4 : 3);
    else if (!rest.empty() && (ascii::ToLower(rest[0]) == 'x' || rest[0] == mark))
        rest.remove_prefix(1);
    else
        return {};
    rest = ascii::Trim(rest);
    // `all_of` also holds for an empty text, so a sign with nothing behind it is ruled out
    // separately.
    const bool isDigits = !rest.empty() && std::ranges::all_of(rest, ascii::IsDigit);
    return isDigits ? rest : std::string_view();
}

} // namespace

// Both parts of the result are views into the caller's text and must not outlive it.
DialledNumber SplitExtension(std::string_view text, char mark) {
    text = ascii::Trim(text);
    // Without a digit this is the text's length, so the loop never runs and the text is returned
    // whole.
    const size_t firstDigit = std::ranges::find_if(text, ascii::IsDigit) - text.begin();
    for (size_t at = firstDigit + 1; at < text.size(); ++at) {
        // A sign right after a letter belongs to a word. Without this, "555 fax 12" would be split
        // at its "x" into "555 fa" and "12".
        if (ascii::IsAlpha(text[at - 1]))
            continue;
        // The extension must reach the end of the text. In "555 x 12 x 3" the first "x" is
        // followed by more than digits, so the search goes on and gives "555 x 12" and "3".
        if (const std::string_view extension = ExtensionAt(text, at, mark); !extension.empty())
            return {ascii::TrimEnd(text.substr(0, at)), extension};
    }
    return {text, {}};
}

LibString MappedText(const pimContact& contact, MappedField field, uint32 kind) {
    if (field == kPhone) {
        const pimPhoneNumber* phone = contact.PhoneNumbers().ShownOfKind(kind);
        return phone ? phone->GetNumber('x') : LibString();
    }
    if (field == kEmail) {
        const pimEmail* email = contact.Emails().ShownOfAccount(kind);
        return email ? email->Address() : LibString();
    }
    if (field == kUrl)
        return contact.Urls().IsEmpty() ? LibString() : (*contact.Urls().begin())->Address();
    if (field == kNote)
        return contact.Notes().IsEmpty() ? LibString() : (*contact.Notes().begin())->Text();
    const pimAddress* address = contact.Addresses().ShownOfKind(kind);
    // Reading creates nothing: a missing address gives an empty text, whereas `SetMappedText`
    // makes one.
    return address ? (address->*PartFor(field).get)() : LibString();
}

void SetMappedText(const FormatContext& context, pimContact& contact, MappedField field,
                   uint32 kind, LibString text) {
    if (field == kPhone) {
        // A second number of the kind is kept beside the first. Our own exports write
        // "555-1234 x 12"; the extension comes back as one.
        const auto [number, extension] =
            SplitExtension(text.View(), context.phoneKinds.ExtensionMark());
        // The views need not end in a NUL, so they are copied before being passed on as C strings.
        const LibString digits(number);
        const LibString extensionDigits(extension);
        // This look-up only tells whether the kind is taken; the one with `true` creates the
        // entry.
        if (pimPhoneNumber* phone = contact.PhoneNumbers().FindByUid(kind); !phone) {
            phone = contact.PhoneNumbers().FindByUid(kind, true);
            phone->SetNumber(digits);
            phone->SetExtension(extensionDigits);
        } else {
            contact.PhoneNumbers().Add(kind, digits.String(), extensionDigits.String(), false);
        }
    } else if (field == kEmail) {
        contact.Emails().Add(kind, text, false);
    } else if (field == kUrl) {
        contact.Urls().Add("", text);
    } else if (field == kNote) {
        pimNote* note = contact.Notes().Create();
        note->SetSubject(kImportedNoteSubject);
        note->SetType(kImportedNoteType);
        note->SetText(text);
    } else {
        // Comes before the setter, so that the address receives the text as verification leaves
        // it.
        Verify(context, field, text);
        (contact.Addresses().FindByUid(kind, true)->*PartFor(field).set)(text);
    }
}

void SetBirthday(const FormatContext& context, pimContact& contact, const LibDate& date) {
    for (const pimProperty* definition : context.properties.BuiltIn()) {
        if (definition->Label() == kBirthdayLabel) {
            // The definition belongs to the context's settings, so the value is set on a copy,
            // which goes to the contact. If no built-in property has the label, the contact stays
            // as it was.
            auto* birthday = new pimProperty(*definition);
            birthday->SetValue(context.date.Format().Format(date));
            contact.Properties().Insert(birthday);
            return;
        }
    }
}

std::optional<LibDate> BirthdayOf(const FormatContext& context, const pimContact& contact) {
    const SharedDateData& settings = context.date;
    for (const pimProperty* property : contact.Properties()) {
        if (property->Label() != kBirthdayLabel || property->Value().IsBlank())
            continue;
        const LibDate date = settings.GetDate(property->Value().String());
        // The parsed date counts only if formatting it gives the same text again, in either
        // format. This keeps words or half-readable text from passing as a date. The first
        // Birthday that is not blank decides; later ones are not tried.
        if (settings.Format().Format(date) != property->Value() &&
            LibLocaleDate().Format(date) != property->Value())
            return std::nullopt;
        return date;
    }
    return std::nullopt;
}

uint32 ExistingKind(const FormatContext& context, MappedField field, uint32 kind) {
    // 0 has to leave here, since `KindOrFirst` could turn "no kind" into the first kind of the
    // list. A telephone uid is returned without a look-up.
    if (kind == 0 || field == kPhone || field == kUrl || field == kNote)
        return kind;
    return field == kEmail ? KindOrFirst(context.emailKinds.Kinds(), kind)
                           : KindOrFirst(context.addressKinds.Kinds(), kind);
}
