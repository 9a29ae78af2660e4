/*
 * Translates between the columns of delimited text and the parts of a contact. A column's category
 * picks the part of the contact, such as its phones or addresses, and its uid picks the item
 * within it. On import the base class calls CreateObject, then SetObject for the mapped columns
 * that the record reaches. On export Value looks up the text for one column. SetObject and Value
 * switch over the same categories, so a new data field needs a case in both.
 */
#include "translators/text/pimTranslatorDelimContact.h"

#include "model/context/FormatContext.h"
#include "model/records/pimContact.h"
#include "model/settings/kinds/SharedPhoneLocaleData.h"
#include "model/settings/lists/SharedGroupsData.h"
#include "translators/text/ContactFields.h"
#include "translators/text/ContactLabels.h"

#include <string>
#include <vector>

using namespace contact_field;

namespace {

// Export writes this mark whatever the settings say, while import takes the mark from the phone
// settings.
constexpr char kExportedExtensionMark = 'x';

// Pairs the getter and setter of one part, so that a single table serves both import and export.
template <typename Owner>
struct TextPart {
    const LibString& (Owner::*get)() const;
    void (Owner::*set)(const char*);
};

// In the order of NamePart.
constexpr TextPart<pimName> kNameParts[] = {
    {&pimName::Last, &pimName::SetLast},     {&pimName::First, &pimName::SetFirst},
    {&pimName::Middle, &pimName::SetMiddle}, {&pimName::Prefix, &pimName::SetPrefix},
    {&pimName::Suffix, &pimName::SetSuffix},
};

// In the order of AddressPart.
constexpr TextPart<pimAddress> kAddressParts[] = {
    {&pimAddress::Company, &pimAddress::SetCompany},
    {&pimAddress::Title, &pimAddress::SetTitle},
    {&pimAddress::Department, &pimAddress::SetDepartment},
    {&pimAddress::Street1, &pimAddress::SetStreet1},
    {&pimAddress::Street2, &pimAddress::SetStreet2},
    {&pimAddress::Street3, &pimAddress::SetStreet3},
    {&pimAddress::City, &pimAddress::SetCity},
    {&pimAddress::State, &pimAddress::SetState},
    {&pimAddress::Country, &pimAddress::SetCountry},
    {&pimAddress::PostalCode, &pimAddress::SetPostalCode},
};

/// Null when the uid names no part.
const TextPart<pimAddress>* AddressPartOf(uint32 uid) {
    // An address uid packs two values: the part times kAddressPartStep, plus the kind of address.
    // Division gives the part, and the remainder, used by the callers, gives the kind. The range
    // test keeps the table index within bounds.
    const uint32 part = uid / kAddressPartStep;
    return part >= kCompany && part <= kPostalCode ? &kAddressParts[part - kCompany] : nullptr;
}

void SetNamePart(pimName& name, uint32 part, const LibString& text) {
    // Parts below kFull index the table directly, so kFull has to follow the last of them. A part
    // above kFull is ignored.
    if (part < kFull) {
        const auto set = kNameParts[part].set;
        (name.*set)(text);
    } else if (part == kFull && name.GetFullName() != text) {
        // Splitting the full name would only muddle the parts that other columns have supplied.
        name.SetName(text);
    }
}

void SetAddressPart(const FormatContext& context, pimAddressList& addresses, uint32 uid,
                    LibString text) {
    const TextPart<pimAddress>* part = AddressPartOf(uid);
    if (!part)
        return;
    // These checks run before the text is stored. Parts without a case, such as the streets, are
    // stored as they come.
    switch (uid / kAddressPartStep) {
    case kCompany:
        pimTranslator::VerifyCompany(context, text);
        break;
    case kCity:
        pimTranslator::VerifyCity(context, text);
        break;
    case kState:
        pimTranslator::VerifyState(context, text);
        break;
    case kCountry:
        pimTranslator::VerifyCountry(context, text);
        break;
    }
    (addresses.FindByUid(uid % kAddressPartStep, true)->*part->set)(text);
}

/// Web mail writes the numbers, addresses or links of one kind in one cell, joined by " ::: ".
std::vector<std::string> Values(const LibString& text) {
    static constexpr std::string_view kJoint = " ::: ";
    std::vector<std::string> values;
    const auto isBlank = [](std::string_view value) {
        return value.find_first_not_of(" \t\r\n") == std::string_view::npos;
    };
    std::string_view rest = text.View();
    for (size_t joint; (joint = rest.find(kJoint)) != std::string_view::npos;) {
        // Blank pieces are dropped, but the others keep any spaces around them.
        if (!isBlank(rest.substr(0, joint)))
            values.emplace_back(rest.substr(0, joint));
        rest.remove_prefix(joint + kJoint.size());
    }
    // Keeps the result from being empty, since the phone case takes front() without a test. "a :::
    // b" gives "a" and "b"; "a ::: " gives just "a"; a lone " ::: " gives one empty string.
    if (!isBlank(rest) || values.empty())
        values.emplace_back(rest);
    return values;
}

void AddNote(pimNoteList& notes, const LibString& text) {
    // Makes a new note on each call, so two note columns give a contact two notes.
    pimNote* note = notes.Create();
    note->SetSubject("Imported note");
    note->SetType("Note");
    note->SetText(text);
}

LibString NameValue(const pimName& name, uint32 part) {
    if (part < kFull) {
        const auto get = kNameParts[part].get;
        return (name.*get)();
    }
    return part == kFull ? name.GetFullName() : LibString();
}

LibString AddressValue(const pimAddressList& addresses, uint32 uid) {
    const TextPart<pimAddress>* part = AddressPartOf(uid);
    // Null when there is no such address to show, which leaves the field empty, as an unknown part
    // does.
    const pimAddress* address = addresses.ShownOfKind(uid % kAddressPartStep);
    return part && address ? (address->*part->get)() : LibString();
}

LibString WebSiteValue(const pimUrlList& urls, uint32 index) {
    for (const pimUrl* url : urls) {
        // The uid of a web site column is a position here. With index 1 the first address is
        // passed over and the second returned; past the end the field is empty.
        if (index-- == 0)
            return url->Address();
    }
    return {};
}

LibString GroupNames(const FormatContext& context, const pimUids& uids) {
    const pimGroupList& groups = context.groups.Groups();
    LibString names;
    for (const uint32* uid : uids) {
        // A uid whose group is not found is left out of the list.
        if (const pimGroup* group = groups.FindByUid(*uid))
            pimName::AppendName(names, group->Name(), ",");
    }
    return names;
}

LibString Joined(const LibStringList& words) {
    LibString text;
    for (const LibString* word : words)
        pimName::AppendName(text, *word, ",");
    return text;
}

} // namespace

void pimTranslatorDelimContact::SetDefault() {
    SetExportDefaults(*this);
}

pimObject* pimTranslatorDelimContact::CreateObject() {
    // SetObject casts to pimContact without a check and relies on this type. ImportRecord takes
    // the object over.
    return new pimContact;
}

void pimTranslatorDelimContact::SetObject(pimObject* record, const LibString& text,
                                          const pimTranslateColumn& column) {
    // Stops an empty cell from adding an empty note, link or phone number to the contact.
    if (text.IsBlank())
        return;
    auto& contact = static_cast<pimContact&>(*record);
    // A category without a case is ignored.
    switch (column.category) {
    case kName:
        SetNamePart(contact.Name(), column.uid, text);
        break;
    case kEmail:
        for (const std::string& address : Values(text))
            contact.Emails().Add(column.uid, address.c_str(), false);
        break;
    case kPhone: {
        const char mark = Formats().phoneKinds.ExtensionMark();
        const std::vector<std::string> numbers = Values(text);
        // The first number goes to the entry of this kind and the rest are added after it: "1 :::
        // 2 ::: 3" sets 1, then adds 2 and 3.
        contact.PhoneNumbers()
            .FindByUid(column.uid, true)
            ->SetNumber(numbers.front().c_str(), mark);
        for (size_t index = 1; index < numbers.size(); ++index)
            contact.PhoneNumbers().Add(column.uid, numbers[index].c_str(), mark, false);
        break;
    }
    case kNote:
        AddNote(contact.Notes(), text);
        break;
    case kWebSite:
        for (const std::string& url : Values(text))
            contact.Urls().Add("", url.c_str());
        break;
    case kGroups:
        // Run() exists only while Import is at work, so SetObject cannot be called outside it.
        contact.Groups().Add(Run().GroupUid(text));
        break;
    case kKeyWords:
        contact.KeyWords().Add(text);
        break;
    case kAddress:
        SetAddressPart(Formats(), contact.Addresses(), column.uid, text);
        break;
    }
}

// A missing item gives an empty text and not an error, so the row keeps its field and later
// columns stay in place.
LibString pimTranslatorDelimContact::Value(const pimContact& contact,
                                           const pimTranslateColumn& column) const {
    switch (column.category) {
    case kName:
        return NameValue(contact.Name(), column.uid);
    case kEmail: {
        const pimEmail* email = contact.Emails().ShownOfAccount(column.uid);
        return email ? email->Address() : LibString();
    }
    case kPhone: {
        const pimPhoneNumber* number = contact.PhoneNumbers().ShownOfKind(column.uid);
        return number ? number->GetNumber(kExportedExtensionMark) : LibString();
    }
    case kNote:
        // Only the first note is exported, with its line breaks turned into spaces.
        return contact.Notes().IsEmpty() ? LibString()
                                         : OnOneLine((*contact.Notes().begin())->Text());
    case kWebSite:
        return WebSiteValue(contact.Urls(), column.uid);
    case kGroups:
        return GroupNames(Formats(), contact.Groups());
    case kKeyWords:
        return Joined(contact.KeyWords());
    case kAddress:
        return AddressValue(contact.Addresses(), column.uid);
    default:
        return {};
    }
}

status_t pimTranslatorDelimContact::Export(pimObjects& records, const char* path,
                                           ProgressWin* progress) {
    const auto valueOf = [this](const pimContact& record, const pimTranslateColumn& column) {
        return Value(record, column);
    };
    // Returns kNoFieldToExport, before any file is begun, when every column has location 0.
    return ExportRecords<pimContact>(records, path, progress, valueOf);
}
