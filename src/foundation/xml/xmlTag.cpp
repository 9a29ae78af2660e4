/*
 * Builds a tag's contents one character at a time, puts nested tags on the heap in its list of
 * children, and prints the tree to stderr, parent before children.
 */
#include "foundation/xml/xmlTag.h"

#include <cstdio>

void xmlTag::AddContent(char c) {
    if (!m_contents.IsEmpty() || (c != ' ' && c != '\t'))
        m_contents += c;
}

void xmlTag::AddChild(xmlTag child) {
    m_children.Insert(new xmlTag(std::move(child)));
}

void xmlTag::PrintToStream() const {
    std::fprintf(stderr, "xmlTag: <%s>\n", m_name.String());
    std::fprintf(stderr, "\tcontents <%s>\n", m_contents.String());
    std::fprintf(stderr, "\tParent Local : %" PRId32 "\n", m_parentLocation);
    m_modifiers.PrintToStream();
    for (const xmlTag* child : m_children)
        child->PrintToStream();
}
