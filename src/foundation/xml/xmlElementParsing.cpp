/*
 * Reads a node and everything below it from the text. ParseNode takes either a run of text or one
 * tag, and for a tag that does not stand alone ParseContent creates children and has each read
 * itself through ParseNode. m_ending is the shared cursor: each step moves it past what it has
 * read, and a parent takes over the position of its child. A false result from a child passes up
 * through its parents and ends the parse.
 */
#include "foundation/text/Ascii.h"
#include "foundation/text/LibDataParser.h"
#include "foundation/xml/xmlElement.h"
#include "foundation/xml/xmlMarkers.h"

#include <memory>
#include <optional>

namespace {

constexpr size_t kNotFound = std::string_view::npos;

} // namespace

bool xmlElement::Parse(const LibParsePoint& start, const LibDataParser& text) {
    return ParseNode(start, text, 0);
}

// The type must be set beforehand: kText reads up to the next tag, and other known types read a
// tag, which may then change the type. An earlier result is discarded first, so an element can be
// parsed again.
bool xmlElement::ParseNode(const LibParsePoint& start, const LibDataParser& text, int32 depth) {
    m_aborted = false;
    MakeEmpty();
    if (text.Rest(start).empty() || m_type == kUnknown || depth > kMaxDepth)
        return false;

    m_beginning = m_ending = start;
    if (m_type == kText)
        return ParseText(text);

    // tagText may point into heldTag, so heldTag has to live until the tag has been parsed.
    LibString heldTag;
    std::string_view tagText;
    if (!ReadTagText(text, heldTag, tagText))
        return false;
    bool standsAlone = false;
    // Only the node that a caller parses may be of a derived class; the nodes made below it are
    // not.
    const bool parsed = depth == 0 ? ParseTag(LibString(tagText), standsAlone, text)
                                   : ParseTagText(tagText, standsAlone, text);
    if (!parsed) {
        MakeEmpty();
        return false;
    }
    // An element that does not stand alone starts as not closed; ParseContent sets m_closed once
    // the matching end tag is found.
    m_closed = m_emptyForm = standsAlone;
    return standsAlone ? !m_aborted : ParseContent(text, depth);
}

bool xmlElement::ParseText(const LibDataParser& text) {
    const std::string_view rest = text.Rest(m_ending);
    const size_t end = rest.find('<');
    const std::string_view run = rest.substr(0, end);
    // The flag is taken from the run before trimming, and the cursor moves by the untrimmed
    // length. Before a tag, "  hi " is stored as "hi"; text that runs to the end of the input
    // keeps its spaces.
    m_allWhiteSpace = xml::IsAllWhiteSpace(run);
    m_ending.AutoIncrement(run);
    m_contents.SetTo(end == kNotFound ? run : ascii::Trim(run));
    return true;
}

bool xmlElement::ReadTagText(const LibDataParser& text, LibString& held,
                             std::string_view& tagText) {
    const std::string_view rest = text.Rest(m_ending);
    bool found = true;
    // Comments and CDATA sections may contain '>', so they are read up to their own terminator
    // instead of the first '>'.
    if (rest.starts_with(xml::kCommentStart)) {
        found = text.GetUntilAndIncluding(m_ending, xml::kCommentEnd.data(), held);
    } else if (rest.starts_with(xml::kCDataStart)) {
        found = text.GetUntilAndIncluding(m_ending, xml::kCDataEnd.data(), held);
    } else {
        // An ordinary tag is read where it stands, without a copy.
        const size_t end = rest.find('>');
        found = end != kNotFound;
        tagText = rest.substr(0, found ? end + 1 : kNotFound);
        m_ending.AutoIncrement(tagText);
        return found;
    }
    tagText = held.View();
    return found;
}

// Reads children until the end tag or the end of the text. Running out of text still gives true,
// with m_closed left false. A different end tag, as in <a>x</b>, empties the element and gives
// false.
bool xmlElement::ParseContent(const LibDataParser& text, int32 depth) {
    for (auto rest = text.Rest(m_ending); !rest.empty(); rest = text.Rest(m_ending)) {
        if (const auto closing = ParseEndTag(rest, depth))
            return *closing;
        // Listed only once it proves to be neither an end tag nor the space between two tags.
        auto child = std::make_unique<xmlElement>("", rest.front() == '<' ? kElement : kText);
        // Both links must be set before the child is parsed: AcceptsAttribute looks at the parent,
        // while entities and error reports need the document.
        child->m_document = m_document;
        child->m_parent = this;
        if (!child->ParseNode(m_ending, text, depth + 1))
            return false;
        m_ending = child->m_ending;

        // This is reached by an end tag that ParseEndTag left alone because it contains '='. The
        // child served only to read it and is freed on return.
        if (child->m_tag.BeginsWith("/")) {
            m_closed = ascii::Trim(child->m_tag.View().substr(1)) == m_tag.View();
            if (!m_closed)
                MakeEmpty();
            return m_closed && !m_aborted;
        }
        // Space between two tags was trimmed to nothing and is dropped here; a child that is kept
        // passes to the list.
        if (child->m_type != kText || !child->m_contents.IsEmpty())
            m_children.Insert(child.release());
    }
    return true;
}

/// An end tag without attributes is only compared with this element's tag, so it is read here
/// without a node of its own. Any other end tag, or none, gives no result.
std::optional<bool> xmlElement::ParseEndTag(std::string_view rest, int32 depth) {
    // At the depth limit the shortcut steps aside, so the end tag is tried as a child one level
    // too deep and fails there.
    if (!rest.starts_with("</") || depth >= kMaxDepth)
        return std::nullopt;
    const size_t end = rest.find('>');
    if (end == kNotFound || rest.substr(0, end).find('=') != kNotFound)
        return std::nullopt;

    const std::string_view tagText = rest.substr(0, end + 1);
    m_ending.AutoIncrement(tagText);
    const std::string_view name = EndTagName(tagText);
    // A tag that names nothing fails by itself, as an unreadable child does.
    if (name.empty())
        return false;
    m_closed = name == m_tag.View();
    if (!m_closed)
        MakeEmpty();
    return m_closed && !m_aborted;
}

bool xmlElement::ParseCDATASection(const LibString& tagText, const LibDataParser& text) {
    std::string_view section = tagText.View();
    LibString reason;
    if (section.size() <= xml::kCDataStart.size())
        return Fail(
            reason.Formatted("Length of tag is too short, length is %" PRId32, tagText.Length()));
    if (!section.starts_with(xml::kCDataStart))
        return Fail(
            reason.Formatted("tag does not begin with \"<![CDATA[\" it begins with %s",
                             LibString(section.substr(0, xml::kCDataStart.size())).String()));

    m_type = kCData;
    section.remove_prefix(xml::kCDataStart.size());
    m_contents.SetTo(section.substr(0, section.rfind(xml::kCDataEnd)));

    // A terminator directly after the section stands for one inside the contents, as WriteCData
    // writes it. With "<![CDATA[a]]>]]>b]]>" the tag gives "a", the loop appends "]]>b", and the
    // contents become "a]]>b".
    for (auto rest = text.Rest(m_ending); rest.starts_with(xml::kCDataEnd);
         rest = text.Rest(m_ending)) {
        const size_t end = rest.find(xml::kCDataEnd, xml::kCDataEnd.size());
        if (end == kNotFound)
            return Fail("We ran out of room!");
        m_contents.Append(rest.substr(0, end));
        m_ending.AutoIncrement(rest.substr(0, end + xml::kCDataEnd.size()));
    }
    return true;
}
