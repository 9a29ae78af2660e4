/*
 * Builds, copies, links and prints the nodes of an XML tree. A node enters a tree through
 * AddChild, which gives it its parent and document and puts it into the parent's list, which then
 * owns it. A parent remembers its latest match by name; SetTagText and the methods that drop
 * children clear that memory, because it may no longer hold.
 */
#include "foundation/xml/xmlElement.h"

#include <algorithm>

namespace {

// In the order of ElementType, because PrintToStream uses the type as the index. SetType turns
// values outside the range into kUnknown.
constexpr const char* kTypeNames[] = {"Unknown", "Instruction", "Comment", "CDATA",
                                      "Element", "Text",        "Meta"};

} // namespace

xmlElement::xmlElement(const char* tag, ElementType type) : m_tag(tag) {
    SetType(type);
}

xmlElement& xmlElement::operator=(const xmlElement& other) {
    if (this != &other)
        Copy(other);
    return *this;
}

xmlElement* xmlElement::NewElement(xmlElement* parent, ElementType type, xmlDocument* document) {
    auto* element = new xmlElement("", type);
    element->m_document = document;
    if (parent)
        parent->AddChild(element);
    return element;
}

void xmlElement::Init() {
    m_document = nullptr;
    m_parent = nullptr;
    m_type = kUnknown;
    m_aborted = m_closed = m_allWhiteSpace = m_emptyForm = false;
    m_beginning.MakeEmpty();
    m_ending.MakeEmpty();
}

void xmlElement::MakeEmpty() {
    m_closed = false;
    DestroyChildren();
    DestroyAttributes();
    // Every node is emptied before it is parsed, and most are new.
    if (!m_tag.IsEmpty())
        SetTagText("");
    m_contents.Clear();
}

void xmlElement::Copy(const xmlElement& other) {
    if (this == &other)
        return;

    // The other node may lie above or below this one, so it is read whole before anything changes.
    xmlElement copy;
    copy.CopyIntoEmpty(other);
    MakeEmpty();
    // Taken out first, so that CopyIntoEmpty copies just the node's own fields and the children
    // are handed over without a second deep copy.
    LinkList<xmlElement> children = std::move(copy.m_children);
    CopyIntoEmpty(copy);
    for (xmlElement* child : children)
        AddChild(child);
    // The children now belong to this node, so the local list lets go of them before its
    // destructor runs.
    children.UnLinkAll();
}

void xmlElement::CopyIntoEmpty(const xmlElement& other) {
    m_tag = other.m_tag;
    m_contents = other.m_contents;
    m_type = other.m_type;
    m_closed = other.m_closed;
    m_allWhiteSpace = other.m_allWhiteSpace;
    m_emptyForm = other.m_emptyForm;
    m_attributes = other.m_attributes;
    for (const xmlElement* child : other.m_children)
        NewElement(this, kUnknown)->CopyIntoEmpty(*child);
}

void xmlElement::SetType(ElementType type) {
    m_type = type >= kUnknown && type <= kMeta ? type : kUnknown;
}

void xmlElement::SetTag(const LibString& tag) {
    SetTagText(tag.View());
}

// Without a LibString in between, which would cost every tag that is read a second copy.
void xmlElement::SetTagText(std::string_view tag) {
    m_tag.SetTo(tag);
    // The remembered match may rest on the old tag, so the parent's next look-up starts afresh.
    if (m_parent)
        m_parent->m_lastMatch = nullptr;
}

void xmlElement::SetDocument(xmlDocument* document) {
    m_document = document;
    for (xmlElement* child : m_children)
        child->SetDocument(document);
}

bool xmlElement::AddChild(xmlElement* child) {
    if (!child || child == this || child->m_parent == this)
        return false;
    // Reaches the whole subtree, so nodes built without a document join this one's.
    child->SetDocument(m_document);
    child->m_parent = this;
    return m_children.Insert(child);
}

xmlElement* xmlElement::AddChild(const char* tag) {
    xmlElement* child = NewElement(this, kElement);
    child->m_tag = tag;
    return child;
}

bool xmlElement::AddText(const char* text, bool escape) {
    NewElement(this, kText)->m_contents = escape ? xmlEntities::Escape(text) : LibString(text);
    return true;
}

void xmlElement::RemoveChild(xmlElement* child) {
    m_lastMatch = nullptr;
    // Remove acts on the position that FindIf has set, so a node that is not a child here is left
    // alone.
    if (m_children.FindIf([child](const xmlElement& candidate) { return &candidate == child; }))
        m_children.Remove();
}

void xmlElement::DestroyChildren() {
    m_lastMatch = nullptr;
    m_children.Clear();
}

void xmlElement::PrintToStream(int32 level, FILE* stream) const {
    const std::string indent(std::max(level, 0), '\t');
    std::fprintf(stream, "%s%s tag=(%s) contents=(%s)\n", indent.c_str(), kTypeNames[m_type],
                 m_tag.String(), m_contents.String());
    m_attributes.PrintToStream(level, stream);
    for (const xmlElement* child : m_children)
        child->PrintToStream(level + 1, stream);
}
