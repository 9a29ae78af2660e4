#pragma once

#include "foundation/FreeBlocks.h"
#include "foundation/LinkList.h"
#include "foundation/text/LibParsePoint.h"
#include "foundation/xml/xmlEntities.h"

#include <optional>

class LibDataParser;
class xmlDocument;

/// A node of any kind in an XML tree. It owns its children and attributes.
///
/// Texts and values are stored and written as they stand; entity references are resolved only by
/// GetText and GetAttributeByName(name, value). Look-ups by name ignore case and count from 0.
class xmlElement {
public:
    enum ElementType : int32 { kUnknown, kInstruction, kComment, kCData, kElement, kText, kMeta };

    /// Text that nests deeper than this fails to parse.
    static constexpr int32 kMaxDepth = 256;

    xmlElement() = default;
    xmlElement(const char* tag, ElementType type);
    xmlElement(const xmlElement& other) { Copy(other); }
    xmlElement& operator=(const xmlElement& other);
    virtual ~xmlElement() = default;

    // A parsed document makes and drops its nodes by the hundred.
    static void* operator new(size_t size) {
        return FreeBlocks<sizeof(xmlElement)>::Allocate(size);
    }
    static void operator delete(void* node, size_t size) {
        FreeBlocks<sizeof(xmlElement)>::Release(node, size);
    }

    /// The parent owns the new node; without one the caller does. The document defaults to the
    /// parent's.
    static xmlElement* NewElement(xmlElement* parent, ElementType type,
                                  xmlDocument* document = nullptr);

    /// Resets the links, kind, flags and points, but keeps tag, contents, attributes and children.
    void Init();
    /// Resets the parent link only.
    void Initialize() { m_parent = nullptr; }
    /// Drops tag, contents, attributes and children.
    void MakeEmpty();
    /// A deep copy that keeps this node's own place in its tree and document.
    void Copy(const xmlElement& other);

    ElementType Type() const { return m_type; }
    const LibString& Tag() const { return m_tag; }
    /// The node's own text. An element's text lies in its children; see GetText.
    const LibString& Contents() const { return m_contents; }
    const LinkList<xmlElement>& Children() const { return m_children; }
    const xmlEntities& Attributes() const { return m_attributes; }
    xmlElement* Parent() const { return m_parent; }
    xmlDocument* GetDocument() const { return m_document; }
    void GetTag(LibString& tag) const { tag = m_tag; }
    void GetContents(LibString& contents) const { contents = m_contents; }
    void GetBeginning(LibParsePoint& point) const { point = m_beginning; }
    void GetEnding(LibParsePoint& point) const { point = m_ending; }

    void SetType(ElementType type);
    void SetTag(const LibString& tag);
    void SetContents(const LibString& contents) { m_contents = contents; }
    /// For the whole subtree.
    void SetDocument(xmlDocument* document);

    /// Takes the child over, unless it is null, this node or a child already.
    bool AddChild(xmlElement* child);
    xmlElement* AddChild(const char* tag);
    bool AddText(const char* text, bool escape);
    /// Deletes the child.
    void RemoveChild(xmlElement* child);
    void DestroyChildren();

    // Queries

    /// A path is names separated by "." or "/", each with an optional index: "CONTACT.PHONE[1]".
    xmlElement* GetChild(const char* path);
    /// Splits the first step off a path; `rest` is set only when a separator follows it.
    static bool ParseElementName(const char* path, LibString& name, int32& index, LibString& rest);
    /// Both forms take constant time per call while the index ascends.
    xmlElement* GetChildAt(int32 index) { return m_children.Get(index); }
    xmlElement* GetChildAt(const char* name, int32 index);
    xmlElement* GetChildByType(ElementType type, int32 index) const;
    int32 GetNumberOfChildrenByType(ElementType type) const;
    /// How many children of the node before the path's last separator carry its last name.
    int32 CountChildren(const char* path);
    /// Counts all descendants.
    int32 GetTotalNumberOfChildren() const;
    bool EnumerateChildren(int32& index) const;
    bool GetNextChild(int32& index, xmlElement*& child);
    /// The nearest ancestor with this tag, compared *with* case.
    xmlElement* GetParent(const char* name) const;
    /// The joined text of the node and all below it, comments included. Always true.
    bool GetText(LibString& text) const;
    /// What lies between the text's first "<" and the next ">".
    static void GetTag(const LibString& text, LibString& tag);
    bool operator>(const xmlElement&) const { return false; }

    // Attributes

    /// Adds or replaces; line breaks and tabs become spaces. A node without a parent counts as the
    /// declaration and refuses an ill-formed version, standalone or encoding.
    bool AddAttribute(const char* name, const char* value);
    bool AddAttribute(const char* name, int32 value);
    xmlAttribute* GetAttributeByName(const char* name) const;
    bool GetAttributeByName(const char* name, LibString& value) const;
    /// These complete the argument from the first attribute that has its name, or its value.
    bool GetAttributeByName(xmlAttribute& attribute) const;
    bool GetAttributeByValue(xmlAttribute& attribute) const;
    bool EnumerateAttributes(int32& index) const;
    bool GetNextAttribute(int32& index, xmlAttribute*& attribute);
    void DestroyAttributes() { m_attributes.Clear(); }
    /// Both compare *with* case.
    void DestroyAttributeByName(const char* name);
    void DestroyAttributeByValue(const char* value);

    // Parsing

    /// Reads one node, as text when its kind is kText and as a tag otherwise. An element that is
    /// still open at the end of the text is accepted.
    bool Parse(const LibParsePoint& start, const LibDataParser& text);
    /// Interprets one tag from its "<" to its ">".
    virtual bool ParseTag(const LibString& tagText, bool& standsAlone, const LibDataParser& text);
    /// A doubled "]]>" stands for one within the section.
    bool ParseCDATASection(const LibString& tagText, const LibDataParser& text);
    virtual void TrimQuotesAndSpaces(LibString& value, char quote) const;
    void SetAbortParsing(bool abort) { m_aborted = abort; }

    // Writing; all of these append

    void WriteTo(LibString& out) const;
    void AppendAttributes(LibString& out) const;
    void AppendChildren(LibString& out) const;
    void AddIndentation(LibString& out) const;
    void IncrementIndentation() const { Indent(1); }
    void DecrementIndentation() const { Indent(-1); }

    /// Replaces every reference, or none when one of them cannot be resolved.
    virtual void ResolveEntities(LibString& text) const;

    void PrintToStream(int32 level, FILE* stream) const;

private:
    void SetTagText(std::string_view tag);
    void CopyIntoEmpty(const xmlElement& other);
    void AppendText(LibString& text) const;
    bool AcceptsAttribute(std::string_view name, std::string_view value) const;
    bool StoreAttribute(LibString name, LibString value);

    bool ParseNode(const LibParsePoint& start, const LibDataParser& text, int32 depth);
    bool ParseText(const LibDataParser& text);
    /// `tagText` lies in `text`, or in `held` for a comment or CDATA section.
    bool ReadTagText(const LibDataParser& text, LibString& held, std::string_view& tagText);
    bool ParseTagText(std::string_view tagText, bool& standsAlone, const LibDataParser& text);
    /// The name of a tag whose first white space is known, with its slashes: "/A" for an end tag.
    static std::string_view TagName(std::string_view tagText, size_t space);
    /// What an end tag closes: "A" for "</A>" and "</A/>", nothing for "</>".
    static std::string_view EndTagName(std::string_view tagText);
    std::optional<bool> ParseEndTag(std::string_view rest, int32 depth);
    bool ParseContent(const LibDataParser& text, int32 depth);
    bool ParseDeclaration(std::string_view name, std::string_view tagText);
    bool ParseComment(std::string_view tagText);
    bool ParseEntity(std::string_view definition);
    bool ParseAttributes(std::string_view text, bool& standsAlone);
    bool DropTagEnd(std::string_view& value, bool& standsAlone) const;
    /// Gives the document, if any, the reason why this node could not be read; false.
    bool Fail(const LibString& reason) const;

    void WriteElement(LibString& out) const;
    void Indent(int32 steps) const;

    xmlDocument* m_document = nullptr;
    xmlElement* m_parent = nullptr;
    LinkList<xmlElement> m_children;
    xmlEntities m_attributes;
    LibString m_contents;
    LibString m_tag;
    LibParsePoint m_beginning;
    /// The read position while the node is being parsed.
    LibParsePoint m_ending;
    /// Where the latest look-up by name ended, for the next one to go on from.
    ListNode<xmlElement>* m_lastMatch = nullptr;
    int32 m_lastMatchIndex = 0;
    ElementType m_type = kUnknown;
    bool m_aborted = false;
    bool m_closed = false;
    bool m_allWhiteSpace = false;
    bool m_emptyForm = false;
};
