/*
 * Turns the text of one tag into the type, tag name, contents and attributes of a node.
 * ParseTagText decides by the first characters: CDATA goes to ParseCDATASection, names with '!' go
 * to ParseDeclaration, and the others have their attributes read. It also reports whether the tag
 * stands alone, on which ParseNode decides whether content follows. Most syntax errors in
 * declarations go through Fail, which records the reason in the document.
 */
#include "foundation/text/Ascii.h"
#include "foundation/xml/xmlDocument.h"
#include "foundation/xml/xmlElement.h"
#include "foundation/xml/xmlMarkers.h"

namespace {

constexpr size_t kNotFound = std::string_view::npos;
constexpr std::string_view kEntityKeyword = "!ENTITY";
/// Each is compared with all before it, so a tag without a limit could take minutes.
constexpr int32 kMostAttributes = 1024;

bool StartsWithQuote(std::string_view text) {
    return text.starts_with('"') || text.starts_with('\'');
}

// Removes at most one character and tells whether it was there, so callers can use the result as a
// test.
bool DropFirst(std::string_view& text, char c) {
    const bool found = text.starts_with(c);
    text.remove_prefix(found ? 1 : 0);
    return found;
}

bool DropLast(std::string_view& text, char c) {
    const bool found = text.ends_with(c);
    text.remove_suffix(found ? 1 : 0);
    return found;
}

} // namespace

bool xmlElement::ParseTag(const LibString& tagText, bool& standsAlone, const LibDataParser& text) {
    return ParseTagText(tagText.View(), standsAlone, text);
}

// Accepts "</a>", "</a >" and "</a/>", all of which give "a". With white space in the tag a final
// '/' lies beyond the name, so it is dropped here only without one. "</>" gives an empty name.
std::string_view xmlElement::EndTagName(std::string_view tagText) {
    const size_t space = xml::FindWhiteSpace(tagText);
    std::string_view name = TagName(tagText, space);
    if (space == kNotFound)
        DropLast(name, '/');
    DropFirst(name, '/');
    return ascii::Trim(name);
}

std::string_view xmlElement::TagName(std::string_view tagText, size_t space) {
    std::string_view name = tagText.substr(0, space);
    DropFirst(name, '<');
    // The closing '>' belongs to the name only when no white space ends the name first.
    if (space == kNotFound)
        DropLast(name, '>');
    return ascii::Trim(name);
}

bool xmlElement::ParseTagText(std::string_view whole, bool& standsAlone,
                              const LibDataParser& text) {
    if (whole.starts_with(xml::kCDataStart) && whole.size() > xml::kCDataStart.size()) {
        standsAlone = ParseCDATASection(LibString(whole), text);
        return standsAlone;
    }

    const size_t space = xml::FindWhiteSpace(whole);
    std::string_view name = TagName(whole, space);
    // An end tag may be written in the empty form too; "</>" stays an end tag that names nothing.
    const bool emptyForm = space == kNotFound && name.size() > 1 && DropLast(name, '/');
    // An end tag counts as standing alone so that no content is read for it; its name keeps the
    // leading '/', by which ParseContent recognises it.
    standsAlone = emptyForm || name.starts_with('/');
    if (name.empty())
        return false;

    if (name.starts_with('!')) {
        standsAlone = true;
        return ParseDeclaration(name, whole);
    }
    m_type = DropFirst(name, '?') ? kInstruction : kElement;
    SetTagText(name);
    return ParseAttributes(space == kNotFound ? whole : whole.substr(space + 1), standsAlone);
}

bool xmlElement::ParseDeclaration(std::string_view name, std::string_view tagText) {
    if (name.size() < 3)
        return false;
    // The whole tag is passed on, because the name stops at the first white space and a comment
    // usually continues after it.
    if (name.starts_with("!--"))
        return ParseComment(tagText);
    if (ascii::EqualIgnoringCase(name.substr(0, 3), "![C") && name.size() < xml::kCDataStart.size())
        return Fail("Giving up on funky CData section");

    const size_t space = xml::FindWhiteSpace(tagText);
    // For <!DOCTYPE note> the contents are "note" and the tag becomes "DOCTYPE". They are stored
    // for entities too, so the declaration can be written out again.
    std::string_view contents = space == kNotFound ? "" : tagText.substr(space + 1);
    DropLast(contents, '>');
    m_type = kMeta;
    m_contents.SetTo(contents);

    const bool entity = name.starts_with(kEntityKeyword);
    SetTagText((entity ? kEntityKeyword : name).substr(1));
    return !entity ||
           ParseEntity(tagText.substr(tagText.find(kEntityKeyword) + kEntityKeyword.size()));
}

bool xmlElement::ParseComment(std::string_view tagText) {
    const size_t start = xml::kCommentStart.size();
    // The search starts behind the opening marker, so its dashes cannot also serve as the end.
    const size_t end = tagText.find(xml::kCommentEnd, start);
    if (end == kNotFound)
        return Fail("Can't find comment terminator \"-->\"");

    // The byte at each end is taken for the space that the writer puts there.
    const size_t length = end - start;
    m_type = kComment;
    // Between the markers of "<!-- hi -->" stand four characters, of which "hi" is kept; WriteTo
    // puts the two spaces back.
    m_contents.SetTo(length < 2 ? "" : tagText.substr(start + 1, length - 2));
    return true;
}

// Takes what follows the keyword, including the final '>'. From me "Mo"> it registers "&me;" with
// the value "Mo". A definition that starts with '%' is accepted but not registered, and without a
// document nothing is.
bool xmlElement::ParseEntity(std::string_view definition) {
    definition = ascii::Trim(definition);
    if (definition.size() < 2 || definition.starts_with('%'))
        return true;

    const size_t space = xml::FindWhiteSpace(definition);
    if (space == kNotFound)
        return Fail("Ill-formed ENTITY");
    const std::string_view value = ascii::TrimStart(definition.substr(space));
    // The shortest value is an empty one with the end of the tag behind it, "">, which has three
    // characters.
    if (value.size() < 3)
        return Fail("Ill-formed entity value. Not enough room for two quotes");
    if (!StartsWithQuote(value))
        return Fail("First character of entity value is not a quote or single quote (see Rule 9).");
    const size_t close = value.find(value.front(), 1);
    if (close == kNotFound)
        return Fail(value.front() == '"' ? "Can't find closing double quote."
                                         : "Can't find closing single quote.");

    LibString reference("&");
    reference.Append(definition.substr(0, space)) += ';';
    return !m_document || m_document->AddEntity(reference, LibString(value.substr(1, close - 1)));
}

// Reads name="value" pairs up to the final '>'. Words without a following '=' end the loop without
// an error, while a value without an opening quote makes the tag fail, as does a pair that
// StoreAttribute refuses.
bool xmlElement::ParseAttributes(std::string_view text, bool& standsAlone) {
    if (text.size() >= 2 && text[text.size() - 2] == '/')
        standsAlone = true;

    while (text.size() >= 2) {
        const size_t equals = text.find('=');
        if (equals == kNotFound)
            break;
        LibString name(ascii::Trim(text.substr(0, equals)));
        text = ascii::TrimStart(text.substr(equals + 1));
        if (!StartsWithQuote(text))
            return false;

        const char quote = text.front();
        const size_t close = text.find(quote, 1);
        std::string_view quoted = close == kNotFound ? text : text.substr(0, close + 1);
        // This must come before DropTagEnd, which shortens the quoted part and would throw off the
        // position.
        text = ascii::TrimStart(text.substr(quoted.size()));
        if (close == kNotFound && !DropTagEnd(quoted, standsAlone))
            return false;

        LibString value(quoted);
        TrimQuotesAndSpaces(value, quote);
        // At the limit a further pair fails even if its name is already present.
        if (m_attributes.Size() >= kMostAttributes ||
            !StoreAttribute(std::move(name), std::move(value)))
            return false;
    }
    return true;
}

// Returns false so that a caller can report and fail in one statement. Without a document the
// reason is dropped.
bool xmlElement::Fail(const LibString& reason) const {
    if (m_document)
        m_document->SetParsingErrorInformation("", m_beginning, m_ending, reason);
    return false;
}

/// A value without its closing quote runs to the end of the tag.
bool xmlElement::DropTagEnd(std::string_view& value, bool& standsAlone) const {
    if (!DropLast(value, '>'))
        return false;
    const bool instruction = m_type == kInstruction;
    if (!DropLast(value, instruction ? '?' : '/'))
        return !instruction;
    standsAlone = true;
    return true;
}

// Spaces are trimmed outside the quotes and again inside, so " 1 " in quotes is stored as 1.
void xmlElement::TrimQuotesAndSpaces(LibString& value, char quote) const {
    std::string_view text = ascii::Trim(value.View());
    DropFirst(text, quote);
    DropLast(text, quote);
    value.SetTo(ascii::Trim(text));
}
