#pragma once

#include "foundation/LinkList.h"
#include "foundation/text/LibString.h"
#include "foundation/xml/xmlTagModifiers.h"

/// A tag as xmlParser collects it, with the tags nested in it. Compares by name alone.
class xmlTag {
public:
    xmlTag() = default;
    xmlTag(const xmlTag&) = default;
    xmlTag(xmlTag&&) = default;
    xmlTag& operator=(const xmlTag& other) { return *this = xmlTag(other); }
    xmlTag& operator=(xmlTag&&) = default;
    virtual ~xmlTag() = default;

    const LibString& Name() const { return m_name; }
    /// Without the text of nested tags.
    const LibString& Contents() const { return m_contents; }
    /// Where this tag stood in its parent's contents. May lie past their end, since they lose
    /// their trailing spaces.
    int32 ParentLocation() const { return m_parentLocation; }
    const LinkList<xmlTag>& Children() const { return m_children; }
    const xmlTagModifiers& Modifiers() const { return m_modifiers; }
    xmlTagModifiers& Modifiers() { return m_modifiers; }

    void SetName(const char* name) { m_name = name; }
    /// Drops spaces and tabs while the contents are empty.
    void AddContent(char c);
    void StripTrailingContent() { m_contents.StripTrailingSpaces(); }
    void SetParentLocation(int32 location) { m_parentLocation = location; }
    void AddChild(xmlTag child);
    void Clear() { *this = xmlTag(); }

    bool operator==(const xmlTag& other) const { return m_name == other.m_name; }
    bool operator>(const xmlTag& other) const { return m_name > other.m_name; }

    virtual void PrintToStream() const;

private:
    LibString m_name;
    LibString m_contents;
    int32 m_parentLocation = 0;
    LinkList<xmlTag> m_children;
    xmlTagModifiers m_modifiers;
};
