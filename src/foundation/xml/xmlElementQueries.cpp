/*
 * Finds, counts and walks the children of an element and gathers its text. GetChild takes a path
 * apart one step at a time with ParseElementName, looks the step up with GetChildAt and asks the
 * child found for the rest. GetChildAt remembers its last match in m_lastMatch and
 * m_lastMatchIndex, which is why path look-ups are not const. Text is stored with its entity
 * references and these are resolved on the way out, through the document.
 */
#include "foundation/text/Ascii.h"
#include "foundation/xml/xmlDocument.h"
#include "foundation/xml/xmlElement.h"

#include <algorithm>

namespace {

constexpr size_t kNotFound = std::string_view::npos;
constexpr const char* kPathSeparators = "./";

/// A path without separators and indexes, which needs no splitting.
bool IsSingleName(std::string_view path) {
    return std::ranges::none_of(
        path, [](char c) { return c == '.' || c == '/' || c == '[' || c == '('; });
}

bool HasTag(const xmlElement& element, std::string_view name) {
    return !name.empty() && ascii::EqualIgnoringCase(element.Tag().View(), name);
}

} // namespace

// For "a/b[2].c" the first step is "a" with index 0, and child a is asked for "b[2].c". A
// separator at the end leaves no rest, so "a/" gives the same child as "a".
xmlElement* xmlElement::GetChild(const char* path) {
    if (!path)
        return nullptr;
    if (IsSingleName(path))
        return GetChildAt(path, 0);
    LibString name;
    LibString rest;
    int32 index = 0;
    if (!ParseElementName(path, name, index, rest))
        return nullptr;
    xmlElement* child = GetChildAt(name, index);
    return child && !rest.IsEmpty() ? child->GetChild(rest) : child;
}

// Splits off the first step, so "item(3)/x" gives name "item", index 3 and rest "x". The rest is
// written only when there is a separator, so it must come in empty. A bracket that is opened but
// not closed makes the path fail.
bool xmlElement::ParseElementName(const char* path, LibString& name, int32& index,
                                  LibString& rest) {
    const LibString whole(path);
    const size_t separator = whole.View().find_first_of(kPathSeparators);
    const std::string_view step = whole.View().substr(0, separator);
    if (separator != kNotFound)
        rest.SetTo(whole.View().substr(separator + 1));

    const size_t open = step.find_first_of("[(");
    const size_t close = step.find_first_of("])");
    name.SetTo(step.substr(0, open));
    index = 0;
    if (open == kNotFound)
        return !whole.IsEmpty();
    if (close == kNotFound || close < open)
        return false;
    LibString(ascii::Trim(step.substr(open + 1, close - open - 1))).GetInt32(index);
    return true;
}

// Indexes count from 0 among children with the same tag, in any case of letters. The name must not
// be null, and an empty one finds nothing.
xmlElement* xmlElement::GetChildAt(const char* name, int32 index) {
    const std::string_view sought = name;
    // A walk over item[1], item[2] and so on continues from the last match instead of the head of
    // the list. After index 1 was found, a search for 2 starts at that node with matches at 1,
    // counts it and goes on. m_lastMatch must be null or a node still in m_children, because its
    // item is read here.
    const bool resume =
        m_lastMatch && m_lastMatchIndex <= index && HasTag(*m_lastMatch->Item(), sought);
    int32 matches = resume ? m_lastMatchIndex : 0;
    for (auto* node = resume ? m_lastMatch : m_children.Head(); node; node = node->Next()) {
        if (!HasTag(*node->Item(), sought) || matches++ != index)
            continue;
        // Plain look-ups made in the course of a walk must not cost it its place.
        if (index > 0) {
            m_lastMatch = node;
            m_lastMatchIndex = index;
        }
        return node->Item();
    }
    return nullptr;
}

xmlElement* xmlElement::GetChildByType(ElementType type, int32 index) const {
    for (xmlElement* child : m_children) {
        // The index is counted down only for children of the right type, since the first test
        // shields the second.
        if (child->m_type == type && index-- == 0)
            return child;
    }
    return nullptr;
}

int32 xmlElement::GetNumberOfChildrenByType(ElementType type) const {
    int32 count = 0;
    for (const xmlElement* child : m_children)
        count += child->m_type == type;
    return count;
}

// The path is split at its last separator: for "a/b/c" the children of "a/b" with the tag c are
// counted. The last step is compared as a plain tag, without reading an index from it. A missing
// holder counts as 0.
int32 xmlElement::CountChildren(const char* path) {
    std::string_view name = path;
    const xmlElement* holder = this;
    if (const size_t separator = name.find_last_of(kPathSeparators); separator != kNotFound) {
        holder = GetChild(LibString(name.substr(0, separator)));
        name.remove_prefix(separator + 1);
    }
    if (!holder)
        return 0;

    int32 count = 0;
    for (const xmlElement* child : holder->m_children)
        count += HasTag(*child, name);
    return count;
}

// Counts descendants of every type at all levels, so <a><b>x</b></a> gives 2 for a: the element b
// and its text.
int32 xmlElement::GetTotalNumberOfChildren() const {
    int32 count = 0;
    for (const xmlElement* child : m_children)
        count += 1 + child->GetTotalNumberOfChildren();
    return count;
}

bool xmlElement::EnumerateChildren(int32& index) const {
    index = 0;
    return !m_children.IsEmpty();
}

bool xmlElement::GetNextChild(int32& index, xmlElement*& child) {
    child = m_children.Get(index);
    if (child)
        ++index;
    return child != nullptr;
}

// The search starts above this element, so the nearest match wins and the element itself is not
// considered.
xmlElement* xmlElement::GetParent(const char* name) const {
    xmlElement* ancestor = m_parent;
    while (ancestor && ancestor->m_tag != name)
        ancestor = ancestor->m_parent;
    return ancestor;
}

bool xmlElement::GetText(LibString& text) const {
    text.Clear();
    AppendText(text);
    return true;
}

// Contents are collected depth first, in document order. References are resolved in text nodes
// alone; CDATA, comments and other nodes add their contents unchanged.
void xmlElement::AppendText(LibString& text) const {
    const bool ignored = m_allWhiteSpace && m_document && m_document->IgnoresWhiteSpace();
    if (!ignored && m_type == kText && m_contents.Contain('&')) {
        LibString own = m_contents;
        ResolveEntities(own);
        text += own;
    } else if (!ignored) {
        // Without a reference the text is taken as it stands, which saves copying every text.
        text += m_contents;
    }
    for (const xmlElement* child : m_children)
        child->AppendText(text);
}

void xmlElement::GetTag(const LibString& text, LibString& tag) {
    // Without '<' the inner search gives npos, and a search from there finds nothing, so a '>' on
    // its own or before the '<' yields an empty tag.
    const bool paired = text.View().find('>', text.View().find('<')) != kNotFound;
    tag = paired ? text.Extract('<', '>', true) : LibString();
}

// Resolves all references or none: an unknown one, or '&' without a later ';', leaves the text as
// it was, including references that had already been resolved. Replaced values are not scanned
// again.
void xmlElement::ResolveEntities(LibString& text) const {
    if (!m_document || !text.Contain('&'))
        return;

    LibString resolved;
    LibString value;
    std::string_view rest = text.View();
    for (size_t start = rest.find('&'); start != kNotFound; start = rest.find('&')) {
        // In "a&lt;b" start is 1 and end is 4, so four characters are looked up, "a" goes to the
        // result and "b" remains.
        const size_t end = rest.find(';', start);
        if (end == kNotFound ||
            !m_document->ResolveEntity(LibString(rest.substr(start, end - start + 1)), value))
            return;
        resolved.Append(rest.substr(0, start)) += value;
        rest.remove_prefix(end + 1);
    }
    // The remainder still points into the text, so the text may be replaced only after the
    // remainder has been appended.
    text = std::move(resolved.Append(rest));
}
