/*
 * Stores, finds and removes the attributes of an element. AddAttribute and the tag parser both go
 * through StoreAttribute, which flattens line breaks, has AcceptsAttribute judge the pair and then
 * creates or overwrites an entry in m_attributes. Look-ups hand out values as stored, except the
 * one that fills a string, which resolves entity references in the caller's copy. A walk begins
 * with EnumerateAttributes, which sets the index that GetNextAttribute moves on.
 */
#include "foundation/text/Ascii.h"
#include "foundation/xml/xmlDocument.h"
#include "foundation/xml/xmlElement.h"

namespace {

constexpr std::string_view kNameCharacters =
    "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789_.-";

bool IsName(std::string_view value) {
    return !value.empty() && value.find_first_not_of(kNameCharacters) == std::string_view::npos;
}

void PutOnOneLine(LibString& value) {
    if (value.View().find_first_of("\n\r\t") == std::string_view::npos)
        return;
    // The pair is replaced first, so "a\n\rb" becomes "a b"; taken singly, its two characters
    // would leave two spaces.
    value.ReplaceAll("\n\r", " ");
    for (const char c : {'\n', '\r', '\t'})
        value.ReplaceAll(c, ' ');
}

template <typename Predicate>
void RemoveMatching(xmlEntities& attributes, Predicate matches) {
    // Remove takes out the entry that FindIf has just stopped at. The search then starts again, so
    // several attributes with the same value all go.
    while (attributes.FindIf(matches))
        attributes.Remove();
}

} // namespace

bool xmlElement::AddAttribute(const char* name, const char* value) {
    return StoreAttribute(LibString(name), LibString(value));
}

bool xmlElement::StoreAttribute(LibString name, LibString value) {
    PutOnOneLine(value);
    if (!AcceptsAttribute(name.View(), value.View()))
        return false;
    // A name that is already present keeps its entry and gets the new value, so x="1" followed by
    // x="2" leaves one attribute holding 2. A rejected pair has returned by now and leaves the
    // list untouched.
    xmlAttribute* attribute = GetAttributeByName(name);
    if (!attribute)
        m_attributes.Insert(attribute = new xmlAttribute);
    attribute->SetName(std::move(name));
    attribute->SetValue(std::move(value));
    return true;
}

bool xmlElement::AddAttribute(const char* name, int32 value) {
    return AddAttribute(name, std::to_string(value).c_str());
}

// Restricts three names on an element without a parent; below that level everything passes. The
// name is first matched in any case, so that "Version" is caught and then refused unless the
// document has kAnyCase set.
bool xmlElement::AcceptsAttribute(std::string_view name, std::string_view value) const {
    if (m_parent)
        return true;

    const bool anyCase = m_document && (m_document->GetParseOptions() & xmlDocument::kAnyCase);
    const auto spelled = [anyCase](std::string_view text, std::string_view word) {
        return anyCase ? ascii::EqualIgnoringCase(text, word) : text == word;
    };
    if (ascii::EqualIgnoringCase(name, "version"))
        return spelled(name, "version") && IsName(value);
    if (ascii::EqualIgnoringCase(name, "standalone"))
        return spelled(name, "standalone") && (spelled(value, "yes") || spelled(value, "no"));
    // IsName refuses an empty value, which must happen before front() is read.
    if (ascii::EqualIgnoringCase(name, "encoding"))
        return spelled(name, "encoding") && IsName(value) && ascii::IsAlpha(value.front());
    return true;
}

xmlAttribute* xmlElement::GetAttributeByName(const char* name) const {
    for (xmlAttribute* attribute : m_attributes) {
        if (attribute->Name().Compare(name, true) == 0)
            return attribute;
    }
    return nullptr;
}

// The caller's string is overwritten even when nothing is found; it is then empty.
bool xmlElement::GetAttributeByName(const char* name, LibString& value) const {
    const xmlAttribute* attribute = GetAttributeByName(name);
    value = attribute ? attribute->Value() : LibString();
    ResolveEntities(value);
    return attribute != nullptr;
}

// The argument is both question and answer: its name is looked up, and it is overwritten on
// success but left alone on failure.
bool xmlElement::GetAttributeByName(xmlAttribute& attribute) const {
    const xmlAttribute* found = GetAttributeByName(attribute.Name());
    if (found)
        attribute = *found;
    return found != nullptr;
}

bool xmlElement::GetAttributeByValue(xmlAttribute& attribute) const {
    for (const xmlAttribute* candidate : m_attributes) {
        if (candidate->Value() == attribute.Value()) {
            attribute = *candidate;
            return true;
        }
    }
    return false;
}

bool xmlElement::EnumerateAttributes(int32& index) const {
    index = 0;
    return !m_attributes.IsEmpty();
}

// The index moves only on success, so a call at the end can be repeated. The pointer refers to the
// stored attribute, not to a copy.
bool xmlElement::GetNextAttribute(int32& index, xmlAttribute*& attribute) {
    attribute = m_attributes.Get(index);
    if (attribute)
        ++index;
    return attribute != nullptr;
}

// The argument is copied because it may belong to one of the attributes that go.
void xmlElement::DestroyAttributeByName(const char* name) {
    RemoveMatching(m_attributes, [sought = LibString(name)](const xmlAttribute& attribute) {
        return attribute.Name() == sought;
    });
}

void xmlElement::DestroyAttributeByValue(const char* value) {
    RemoveMatching(m_attributes, [sought = LibString(value)](const xmlAttribute& attribute) {
        return attribute.Value() == sought;
    });
}
