/*
 * Loads a whole LDIF file into memory and hands it out field by field, joining folded lines before
 * converting them to UTF-8. Open must come first; m_position marks where the next line starts.
 */
#include "translators/ldif/pimLdifFile.h"

#include "foundation/text/Ascii.h"
#include "platform/storage/FileContents.h"
#include "platform/support/Encoding.h"
#include "translators/ImportText.h"

bool pimLdifFile::Open(const char* path) {
    // A fold may fall inside a character, so the bytes become text only after they are joined.
    Close();
    return LoadImportBytes(path, m_bytes);
}

void pimLdifFile::Close() {
    m_bytes.clear();
    m_position = 0;
}

std::string pimLdifFile::TakeUnfoldedLine() {
    std::string_view rest = std::string_view(m_bytes).substr(m_position);
    std::string line(TakeLine(rest));
    // A blank line takes no continuation, so it still ends its entry even if the next line starts
    // with a blank.
    while (!line.empty() && rest.starts_with(' '))
        line += TakeLine(rest).substr(1);
    m_position = m_bytes.size() - rest.size();
    return line;
}

bool pimLdifFile::GetNextField(LibString& name, LibString& value) {
    // A blank line gives true with an empty name and value; only the end of the bytes gives false.
    if (m_position == m_bytes.size())
        return false;
    const std::string text = ToUtf8(TakeUnfoldedLine());
    const std::string_view line = text;
    const size_t colon = line.find(':');
    name.SetTo(ascii::TrimStart(line.substr(0, colon)));

    const std::string_view rest = colon == line.npos ? line : line.substr(colon + 1);
    if (rest.starts_with(':'))
        value.SetTo(ToUtf8(DecodeBase64(rest)));
    else if (rest.starts_with('<'))
        value.Clear();
    else
        value.SetTo(ascii::Trim(rest));
    return true;
}
