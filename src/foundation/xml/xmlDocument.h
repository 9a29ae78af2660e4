#pragma once

#include "foundation/xml/xmlElement.h"

#include <memory>

/// An XML tree with its entities and options. The top node is the declaration, and *holds* the
/// document's element along with every other top-level node.
class xmlDocument {
public:
    enum ParseOption : int32 {
        /// The declaration and its attributes may be written in any case.
        kAnyCase = 1,
        /// Declaring a predefined entity again is no error.
        kAllowPredefinedEntities = 2,
        kDeclarationOptional = 16,
    };
    enum WriteOption : int32 { kOmitDeclaration = 2 };

    xmlDocument() { Init(); }
    xmlDocument(const xmlDocument& other) { Copy(other); }
    xmlDocument& operator=(const xmlDocument& other);
    virtual ~xmlDocument() = default;

    /// Back to a new document: the predefined entities and a bare declaration.
    void Init();
    /// Leaves no top node and no entities, not even the predefined ones.
    void MakeEmpty();
    /// Copies the tree only; entities and options are as after MakeEmpty.
    void Copy(const xmlDocument& other);
    /// Adds copies of the other's top-level nodes.
    void Append(const xmlDocument& other);
    xmlDocument& operator+=(const xmlDocument& other);

    /// The declaration node; null after MakeEmpty.
    xmlElement* GetRootElement() const { return m_root.get(); }
    xmlElement* GetElement(const char* path) const;

    /// A failure leaves an error record whose detail says why, when a reason is known: a missing
    /// or unfinished declaration, or a comment, CDATA section or entity that cannot be read.
    bool Parse(const LibDataParser& text);
    /// Appends to `out`.
    void WriteTo(LibString& out) const;

    /// These setters return the previous value.
    int32 SetParseOptions(int32 options) { return std::exchange(m_parseOptions, options); }
    int32 SetWriteOptions(int32 options) { return std::exchange(m_writeOptions, options); }
    bool SetIgnoreWhiteSpace(bool ignore) { return std::exchange(m_ignoreWhiteSpace, ignore); }
    int32 GetParseOptions() const { return m_parseOptions; }
    int32 GetWriteOptions() const { return m_writeOptions; }
    bool IgnoresWhiteSpace() const { return m_ignoreWhiteSpace; }
    void SetAutomaticIndentation(bool on, int32 level, int32 step);
    void GetAutomaticIndentation(bool& on, int32& level, int32& step) const;

    /// `name` is the whole reference, from its "&" to its ";".
    bool AddEntity(const char* name, const char* value);
    bool ResolveEntity(const char* reference, LibString& value) const;

    /// The first error stays until the next Parse.
    void SetParsingErrorInformation(const LibString& message, const LibParsePoint& begin,
                                    const LibParsePoint& end, const char* detail);
    void GetParsingErrorInformation(LibString& message, LibParsePoint& begin, LibParsePoint& end,
                                    LibString* detail = nullptr) const;

    void PrintToStream(FILE* stream) const;

private:
    struct Error {
        bool recorded = false;
        LibParsePoint begin;
        LibParsePoint end;
        LibString message;
        LibString detail;
    };

    void MakeRoot();
    void SetDefaultDeclaration();
    bool ParseFromDeclaration(const LibParsePoint& start, const LibDataParser& text);
    bool ParseTopLevelNodes(const LibDataParser& text);
    bool Fail(const char* detail);

    std::unique_ptr<xmlElement> m_root;
    xmlEntities m_entities;
    bool m_ignoreWhiteSpace = false;
    bool m_indents = false;
    int32 m_indentationLevel = 0;
    int32 m_indentationStep = 0;
    int32 m_parseOptions = 0;
    int32 m_writeOptions = 0;
    Error m_error;
};
