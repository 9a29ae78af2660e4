#include "model/settings/formats/SharedContactFormatData.h"

#include "model/records/NestedArchive.h"
#include "model/records/pimContact.h"

#include <algorithm>

namespace {

constexpr int kMostReplacements = 5;

/// Replaces the first exact occurrence and returns the index behind the value, or -1.
int32 ReplaceFirst(LibString& text, const char* tag, const LibString& value) {
    const int32 position = text.Index(tag);
    if (position < 0)
        return -1;
    text.Replace(tag, value);
    while (value.IsEmpty() && (text.String()[position] == ' ' || text.String()[position] == '\t'))
        text.RemoveChar(position);
    return position + value.Length();
}

/// A template that is being filled in, and where the value furthest back in it ends.
struct Filling {
    LibString text;
    int32 end = 0;

    void Replace(const char* tag, const LibString& value) {
        for (int pass = 0; pass < kMostReplacements; ++pass) {
            const int32 oldLength = text.Length();
            const int32 valueEnd = ReplaceFirst(text, tag, value);
            if (valueEnd < 0)
                return;
            // An end behind the tag moves with the text; one before it is overtaken.
            if (end > valueEnd - value.Length())
                end += text.Length() - oldLength;
            end = std::max(end, valueEnd);
        }
    }
};

LibString PreferredEmail(const pimEmailList& emails) {
    if (const pimEmail* email = emails.FindDefault())
        return email->Address();
    for (const pimEmail* email : emails) {
        if (!email->Address().IsEmpty())
            return email->Address();
    }
    return {};
}

const pimAddress& PreferredAddress(const pimAddressList& addresses, uint32 fallbackKind) {
    static const pimAddress kNone;
    const uint32 kind = addresses.DefaultUid() != 0 ? addresses.DefaultUid() : fallbackKind;
    const pimAddress* address = kind != 0 ? addresses.FindByUid(kind) : nullptr;
    return address ? *address : kNone;
}

} // namespace

LibString SharedContactFormatData::Format(int32 position, const pimContact* contact,
                                          uint32 addressKind, bool cut) {
    const ContactFormat* format = m_formats.Get(position);
    if (!format || !contact)
        return {};

    const pimName& name = contact->Name();
    const LibString email = PreferredEmail(contact->Emails());
    const pimAddress& address = PreferredAddress(contact->Addresses(), addressKind);
    const std::pair<const char*, const LibString&> values[] = {
        {ContactFormat::kPrefixTag, name.Prefix()},
        {ContactFormat::kFirstTag, name.First()},
        {ContactFormat::kMiddleTag, name.Middle()},
        {ContactFormat::kLastTag, name.Last()},
        {ContactFormat::kSuffixTag, name.Suffix()},
        {ContactFormat::kEmailTag, email},
        {ContactFormat::kCompanyTag, address.Company()},
        {ContactFormat::kStreet1Tag, address.Street1()},
        {ContactFormat::kStreet2Tag, address.Street2()},
        {ContactFormat::kCityTag, address.City()},
        {ContactFormat::kStateTag, address.State()},
        {ContactFormat::kCountryTag, address.Country()},
        {ContactFormat::kPostalTag, address.PostalCode()},
    };

    Filling filling{format->Template()};
    for (const auto& [tag, value] : values)
        filling.Replace(tag, value);
    if (cut && format->Strip() && filling.end > 0)
        filling.text.ToIndex(filling.end - 1);
    return filling.text;
}

int32 SharedContactFormatData::ReplaceTag(LibString& text, const char* tag,
                                          const LibString& value) {
    int32 end = 0;
    for (int pass = 0; pass < kMostReplacements && text.Contain(tag, true); ++pass) {
        end = ReplaceFirst(text, tag, value);
        if (end < 0)
            return value.Length() - 1;
    }
    return end;
}

void SharedContactFormatData::Archive(BMessage& archive) const {
    SharedData::Archive(archive);
    ArchiveNested(archive, "data", m_formats);
}

void SharedContactFormatData::Restore(const BMessage& archive) {
    if (archive.HasMessage("data"))
        RestoreNested(archive, "data", 0, m_formats);
}

void SharedContactFormatData::SetDefault() {
    m_formats.Clear();
    m_formats.Add("E-mail Deliminated", "«email», ", true);
    m_formats.Add("E-mail List", "«email»\n", true);
    m_formats.Add("Proper Name Deliminated", "«first» «last», ", true);
    m_formats.Add("Proper Name List", "«first» «last»\n", true);
}
