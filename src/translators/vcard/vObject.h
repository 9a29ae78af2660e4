#pragma once

#include "translators/vcard/vMeta.h"

class BPath;
class ContentLineReader;
class LibStringIterator;
struct ContentLine;

/// One BEGIN/END block of a vCard or vCalendar file: a property for each of its lines, and the
/// blocks within it. Parsing never fails; what cannot be used is left out.
class vObject {
public:
    vObject() = default;
    vObject(const vObject&) = default;
    vObject& operator=(const vObject&) = default;
    virtual ~vObject() = default;

    /// In lower case; empty until a BEGIN line has been read.
    const LibString& Name() const { return m_name; }
    const LinkList<vMeta>& Properties() const { return m_properties; }
    const LinkList<vObject>& Objects() const { return m_objects; }

    /// These read the first block.
    bool Parse(const BPath& path);
    bool Parse(const LibString& text) { return Parse(text.String()); }
    bool Parse(const char* text);
    /// These read the next block, and stop behind its END line.
    bool Parse(LibStringIterator& text);
    bool Parse(ContentLineReader& lines);

    /// The object keeps the new property.
    vMeta* AddContent(LibString name, LibString value);
    /// The first property with this lower-case name; null when there is none.
    const vMeta* FindContent(std::string_view name) const;

    /// Whether the block is of the subclass's kind.
    virtual bool IsValid() const { return false; }
    /// Whether the file opens with a BEGIN line and closes with an END line, of whatever kind.
    static bool IsValid(const BPath& path);
    void Validate() {}

    void PrintToStream(int depth) const;

    bool operator==(const vObject& other) const { return m_name == other.m_name; }
    bool operator>(const vObject& other) const { return m_name > other.m_name; }

protected:
    /// Lets a subclass split the value of a line into the parts of its property. Here a value of
    /// several parts is kept whole.
    virtual void ParseValue(vMeta& property, const ContentLine& line) {}

    /// The object that a block of this name within this one is read into.
    virtual vObject* NewBlock(std::string_view name) const;

private:
    void ParseBlock(ContentLineReader& lines, int depth);
    void ParseNested(std::string name, ContentLineReader& lines, int depth);
    void AddLine(const ContentLine& line);

    LibString m_name;
    LinkList<vMeta> m_properties;
    LinkList<vObject> m_objects;
};
