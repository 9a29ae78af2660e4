#pragma once

#include "foundation/text/LibString.h"

#include <cstdio>

class xmlTag;
class xmlTagModifiers;

/// A forgiving scanner that picks tags out of a file such as the help file. It has nothing to do
/// with xmlDocument: it checks nothing, knows no entities, and drops line breaks without a trace.
/// Every search goes on from where the last one ended.
class xmlParser {
public:
    /// Tags nested deeper than this are taken as empty.
    static constexpr int32 kMaxDepth = 256;

    xmlParser() = default;
    explicit xmlParser(const char* path) { Open(path); }
    xmlParser(const xmlParser&) = delete;
    xmlParser& operator=(const xmlParser&) = delete;
    virtual ~xmlParser() { Close(); }

    /// Forgets the file *without* closing it.
    void Init();
    bool Open(const char* path);
    void Close();
    bool IsValid() const { return m_file != nullptr; }
    void Rewind();

    bool ReadLine();
    /// Moves to the next character, passing over empty lines. False at the end of the file.
    bool Advance();
    static bool IsWhiteSpace(char c) { return c == ' ' || c == '\t'; }

    /// Stops behind the name of the next tag. End tags come with their slash.
    bool NextTag(LibString& name, bool& hasAttributes);
    /// Collects the next tag of exactly this name, up to the first end tag at its level.
    bool FindTag(const char* name, xmlTag& tag);
    /// Reads attributes up to the next '>'.
    void AddModifiers(xmlTagModifiers& modifiers);

    virtual bool SkipTag(const char* name);
    /// True for a tag that has no end tag.
    virtual bool NoAnchorTag(const char* name);
    virtual void PrintToStream() const;

private:
    char Current() const { return m_line.c_str()[m_column]; }
    char LookAhead() const { return Current() ? m_line.c_str()[m_column + 1] : '\0'; }
    void ForgetPosition();
    bool SeekTagStart();
    bool ReadName(LibString& name);
    void ReadTag(const LibString& name, bool hasAttributes, xmlTag& tag, int32 depth);
    void ReadChild(xmlTag& parent, int32 depth);

    FILE* m_file = nullptr;
    int32 m_lineNumber = 0;
    int32 m_column = 0;
    std::string m_line;
};
