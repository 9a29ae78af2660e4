/*
 * Scans a file one line at a time and builds xmlTag trees from it. The position is the current
 * line and a column, and each search starts where the last one left it. FindTag runs NextTag until
 * a name matches; ReadTag then gathers attributes and text and comes back to itself through
 * ReadChild for nested tags. The steps meet on fixed characters: a name ends on a blank or '>',
 * and contents begin behind the '>'.
 */
#include "foundation/xml/xmlParser.h"

#include "foundation/xml/xmlTag.h"

namespace {

bool IsDeclaration(std::string_view name) {
    return name == "?xml" || name == "!";
}

} // namespace

void xmlParser::Init() {
    m_file = nullptr;
    ForgetPosition();
}

bool xmlParser::Open(const char* path) {
    Close();
    m_file = path ? std::fopen(path, "re") : nullptr;
    return IsValid();
}

void xmlParser::Close() {
    if (m_file)
        std::fclose(m_file);
    Init();
}

void xmlParser::Rewind() {
    if (!m_file)
        return;
    ForgetPosition();
    std::rewind(m_file);
}

bool xmlParser::ReadLine() {
    // Cleared even when nothing can be read, because an empty buffer makes Current() give '\0', by
    // which FindTag knows the end of the file.
    m_line.clear();
    m_column = 0;
    int c = m_file ? std::getc(m_file) : EOF;
    if (c == EOF)
        return false;
    for (; c != EOF && c != '\n'; c = std::getc(m_file))
        m_line.push_back(static_cast<char>(c));
    ++m_lineNumber;
    return true;
}

bool xmlParser::Advance() {
    if (LookAhead()) {
        ++m_column;
        return true;
    }
    while (ReadLine()) {
        if (Current())
            return true;
    }
    return false;
}

bool xmlParser::NextTag(LibString& name, bool& hasAttributes) {
    name.Clear();
    hasAttributes = false;
    bool scanning = SeekTagStart();
    while (scanning && ReadName(name)) {
        hasAttributes = Current() != '>';
        if (!SkipTag(name))
            break;
        // A skipped name runs on into its first attribute, which no caller looks for.
        if (!hasAttributes) {
            scanning = SeekTagStart();
            if (scanning)
                name.Clear();
        }
    }
    return !name.IsEmpty();
}

bool xmlParser::FindTag(const char* name, xmlTag& tag) {
    const LibString sought(name);
    tag.Clear();
    LibString found;
    bool hasAttributes = false;
    // A stray '<' has no name, but only the end of the file leaves no current character.
    while (NextTag(found, hasAttributes) || Current()) {
        if (found == sought) {
            ReadTag(found, hasAttributes, tag, 0);
            return true;
        }
    }
    return false;
}

void xmlParser::AddModifiers(xmlTagModifiers& modifiers) {
    LibString name;
    LibString value;
    bool inValue = false;
    char quote = ' ';
    const auto store = [&] {
        modifiers.AddString(name, value.String());
        name.Clear();
        value.Clear();
        inValue = false;
    };

    while (Current() != '>' && Advance()) {
        const char c = Current();
        if (inValue) {
            // A '>' ends the value even inside quotes, and since it is also the current character,
            // it ends the loop once the pair is stored.
            if (c == '>' || (c == quote && (c != ' ' || !value.IsEmpty())))
                store();
            else
                value += c;
        } else if (c == '=') {
            inValue = true;
            if (LookAhead() == '"' || LookAhead() == '\'') {
                quote = LookAhead();
                // Steps onto the opening quote, so that the next turn reads the first character of
                // the value and not the quote, which would end it at once.
                Advance();
            }
        } else if (!IsWhiteSpace(c)) {
            name += c;
        }
    }
}

bool xmlParser::SkipTag(const char* name) {
    return IsDeclaration(name);
}

bool xmlParser::NoAnchorTag(const char* name) {
    return IsDeclaration(name);
}

void xmlParser::PrintToStream() const {
    std::fprintf(stderr, "xmlParser: line %" PRId32 ", column %" PRId32 "\nbuffer <%s>\n",
                 m_lineNumber, m_column, m_line.c_str());
}

void xmlParser::ForgetPosition() {
    m_lineNumber = 0;
    m_column = 0;
    m_line.clear();
}

bool xmlParser::SeekTagStart() {
    while (Current() != '<') {
        if (!Advance())
            return false;
    }
    return true;
}

/// Extends the name and stops on the blank or '>' that ends it. False at the end of the file.
bool xmlParser::ReadName(LibString& name) {
    while (Advance()) {
        const char c = Current();
        if (c == '>' || IsWhiteSpace(c))
            return true;
        if (c == '<')
            name.Clear();
        else
            name += c;
    }
    return false;
}

void xmlParser::ReadTag(const LibString& name, bool hasAttributes, xmlTag& tag, int32 depth) {
    if (hasAttributes)
        AddModifiers(tag.Modifiers());
    tag.SetName(name);
    // Returning at the depth limit bounds the recursion. The text behind the '>' then goes to the
    // parent, whose loop reads on from here.
    if (NoAnchorTag(name) || depth >= kMaxDepth)
        return;

    while (Advance()) {
        if (Current() != '<') {
            tag.AddContent(Current());
        } else if (LookAhead() != '/') {
            ReadChild(tag, depth + 1);
        } else {
            // The name is read only to move past the end tag. It is not compared, so any end tag
            // closes the tag at hand.
            LibString endName;
            ReadName(endName);
            break;
        }
    }
    tag.StripTrailingContent();
}

void xmlParser::ReadChild(xmlTag& parent, int32 depth) {
    LibString name;
    bool hasAttributes = false;
    if (!NextTag(name, hasAttributes))
        return;

    xmlTag child;
    // A name such as "br/" is complete in itself; ReadTag would take the text behind it as its
    // contents.
    if (name.EndsWith("/"))
        child.SetName(name.Extract(0, name.Length() - 2));
    else
        ReadTag(name, hasAttributes, child, depth);
    // With "ab" read before a nested tag and "d" after it, the location is 2 in contents that end
    // up as "abd".
    child.SetParentLocation(parent.Contents().Length());
    parent.AddChild(std::move(child));
}
