/*
 * Holds a telephone number and its extension apart, and joins or splits them at a separator. They
 * are also archived apart, so `Restore` sets each one directly and needs no separator.
 */
#include "model/records/pimPhoneNumber.h"

#include "foundation/text/Ascii.h"
#include "platform/app/BMessage.h"

#include <cstdio>

LibString pimPhoneNumber::GetNumber(char separator) const {
    LibString text = m_number;
    // Without an extension the separator is left out too, so the result is the bare number.
    if (!Extension().IsEmpty()) {
        text += ' ';
        text += separator;
        text += ' ';
        text += Extension();
    }
    return text;
}

void pimPhoneNumber::SetNumber(const char* text, char separator) {
    m_number = text;
    // The lower case separator is sought through the whole text first, so it wins even over an
    // upper case one that stands earlier.
    int32 position = m_number.Index(ascii::ToLower(separator));
    if (position < 0)
        position = m_number.Index(ascii::ToUpper(separator));
    // Not found is negative and a leading separator is 0; both leave the whole text as the number
    // and drop an earlier extension.
    if (position < 1) {
        m_rare.Clear();
        return;
    }
    // In "555-1234 x 12" the separator is at 9, which gives the extension "12" and the number
    // "555-1234". The extension is a view into `m_number`, so it must be stored before the number
    // is cut.
    const std::string_view extension = ascii::TrimStart(m_number.View().substr(position + 1));
    if (extension.empty())
        m_rare.Clear();
    else
        m_rare.Made(&RareParts::extension).SetTo(extension);
    m_number.SetTo(ascii::TrimEnd(m_number.View().substr(0, position)));
}

void pimPhoneNumber::Restore(const BMessage& archive, int32 index) {
    pimObject::Restore(archive, index);
    m_default = archive.FindBool("phone_default", index);
    m_number = archive.FindString("phone_number", index);
    SetExtension(archive.FindString("phone_ext", index));
    m_provider = archive.FindInt32("phone_provider", index);
}

void pimPhoneNumber::Archive(BMessage& archive) const {
    pimObject::Archive(archive);
    archive.AddBool("phone_default", m_default);
    archive.AddString("phone_number", m_number.View());
    archive.AddString("phone_ext", Extension().View());
    archive.AddInt32("phone_provider", m_provider);
}

void pimPhoneNumber::PrintToStream(bool) const {
    std::fprintf(
        stderr,
        "pimPhoneNumber: %" PRId32 ") number (%s), x(%s) default %d, provider %" PRId32 "\n",
        static_cast<int32>(Uid()), m_number.String(), Extension().String(), m_default, m_provider);
}
