/*
 * Keeps a tree under one top node and drives its reading and writing. Parse looks for a
 * declaration and lets the top node read from there; without one, if the options allow, it reads
 * the top-level nodes one after another as children of the top node. Each Parse clears the error
 * record first, and the first failure after that fills it. Nodes get their pointer to the document
 * from the top node as they are added to the tree.
 */
#include "foundation/xml/xmlDocument.h"

#include "foundation/text/LibDataParser.h"

xmlDocument& xmlDocument::operator=(const xmlDocument& other) {
    Copy(other);
    return *this;
}

void xmlDocument::Init() {
    // Must come first, because it clears the entities and options that the next lines set. The
    // declaration comes last, because it is written into the root that MakeRoot makes.
    MakeEmpty();
    SetAutomaticIndentation(false, 0, 0);
    m_parseOptions = kAnyCase | kDeclarationOptional;
    m_entities.AddPredefined();
    MakeRoot();
    SetDefaultDeclaration();
}

void xmlDocument::MakeEmpty() {
    m_entities.Clear();
    m_error = Error();
    m_root.reset();
    m_ignoreWhiteSpace = false;
    m_parseOptions = kDeclarationOptional;
    m_writeOptions = 0;
}

void xmlDocument::Copy(const xmlDocument& other) {
    if (this == &other)
        return;
    MakeEmpty();
    // The new root belongs to this document, and xmlElement::Copy keeps that link, so the copied
    // nodes point here and not at the other document. If the other has no root, this one still
    // gets a bare one.
    MakeRoot();
    if (other.m_root)
        m_root->Copy(*other.m_root);
}

void xmlDocument::Append(const xmlDocument& other) {
    if (!m_root || !other.m_root)
        return;
    // Counted first, because the other document may be this one.
    const int32 count = other.m_root->Children().Size();
    auto source = other.m_root->Children().begin();
    for (int32 index = 0; index < count; ++index, ++source)
        xmlElement::NewElement(m_root.get(), xmlElement::kElement)->Copy(**source);
}

xmlDocument& xmlDocument::operator+=(const xmlDocument& other) {
    Append(other);
    return *this;
}

xmlElement* xmlDocument::GetElement(const char* path) const {
    return m_root ? m_root->GetChild(path) : nullptr;
}

bool xmlDocument::Parse(const LibDataParser& text) {
    m_error = Error();
    // The root is missing after MakeEmpty, and both ways of parsing below use it unchecked.
    if (!m_root)
        MakeRoot();

    const bool anyCase = m_parseOptions & kAnyCase;
    LibParsePoint start;
    // Tags are many and question marks few, so a text without any is known at once to hold no
    // declaration.
    const bool mayDeclare = text.Rest({}).find('?') != std::string_view::npos;
    if (mayDeclare &&
        (text.Find({}, "<?xml", start) || (anyCase && text.FindNoCase({}, "<?xml", start))))
        return ParseFromDeclaration(start, text);
    if (m_parseOptions & kDeclarationOptional)
        return ParseTopLevelNodes(text);
    return Fail(anyCase ? "Can't find beginning-of-XML tag (<?xml) regardless of case."
                        : "Can't find beginning-of-XML tag (<?xml).");
}

bool xmlDocument::ParseFromDeclaration(const LibParsePoint& start, const LibDataParser& text) {
    LibParsePoint end;
    if (!text.Find(start, "?>", end))
        return Fail("Can't find the end of the end of the beginning-of-XML tag (?>).");
    if (m_root->Parse(start, text))
        return true;
    // Parsing empties the root before reading it, so a failure could leave it without a usable tag
    // and attributes.
    SetDefaultDeclaration();
    return false;
}

bool xmlDocument::ParseTopLevelNodes(const LibDataParser& text) {
    // Only the children are replaced, so the root keeps its declaration: "<A/>" read into a new
    // document stands under the default one.
    m_root->DestroyChildren();
    LibParsePoint position;
    // Each node starts where the one before it ended, so "a<B/>" gives a text node and then an
    // element.
    for (auto rest = text.Rest(position); !rest.empty(); rest = text.Rest(position)) {
        const auto type = rest.front() == '<' ? xmlElement::kElement : xmlElement::kText;
        xmlElement* node = xmlElement::NewElement(m_root.get(), type);
        if (!node->Parse(position, text)) {
            // This deletes the failed node too, since NewElement has already attached it to the
            // root.
            m_root->DestroyChildren();
            return false;
        }
        node->GetEnding(position);
    }
    return true;
}

void xmlDocument::WriteTo(LibString& out) const {
    if (!m_root)
        std::fputs("Root element is NULL.\n", stderr);
    else if (m_writeOptions & kOmitDeclaration)
        m_root->AppendChildren(out);
    else
        m_root->WriteTo(out);
}

void xmlDocument::SetAutomaticIndentation(bool on, int32 level, int32 step) {
    m_indents = on;
    m_indentationLevel = level;
    m_indentationStep = step;
}

void xmlDocument::GetAutomaticIndentation(bool& on, int32& level, int32& step) const {
    on = m_indents;
    level = m_indentationLevel;
    step = m_indentationStep;
}

bool xmlDocument::AddEntity(const char* name, const char* value) {
    if (!(m_parseOptions & kAllowPredefinedEntities) && xmlEntities::IsPredefined(name))
        return false;
    // A long value that is referred to often would make gigabytes of a small file.
    constexpr int32 kLongestValue = 256;
    constexpr int32 kMostEntities = 1024;
    // A length of 256 still passes, and so does the 1024th entity. The predefined entities lie in
    // the same table and count towards the limit.
    if (LibString(value).Length() > kLongestValue || m_entities.Size() >= kMostEntities)
        return false;
    m_entities.Add(name, value);
    return true;
}

bool xmlDocument::ResolveEntity(const char* reference, LibString& value) const {
    return m_entities.Resolve(reference, value);
}

void xmlDocument::SetParsingErrorInformation(const LibString& message, const LibParsePoint& begin,
                                             const LibParsePoint& end, const char* detail) {
    if (!m_error.recorded)
        m_error = {true, begin, end, message, detail};
}

void xmlDocument::GetParsingErrorInformation(LibString& message, LibParsePoint& begin,
                                             LibParsePoint& end, LibString* detail) const {
    message = m_error.message;
    begin = m_error.begin;
    end = m_error.end;
    if (detail)
        *detail = m_error.detail;
}

void xmlDocument::PrintToStream(FILE* stream) const {
    if (m_root)
        m_root->PrintToStream(0, stream);
}

void xmlDocument::MakeRoot() {
    // Without a parent the node counts as the declaration. There is also no parent to take the
    // document from, so it is passed in.
    m_root.reset(xmlElement::NewElement(nullptr, xmlElement::kInstruction, this));
}

void xmlDocument::SetDefaultDeclaration() {
    m_root->SetTag("xml");
    // Cleared first, so that attributes read from a text, such as an encoding, do not survive
    // beside the two defaults.
    m_root->DestroyAttributes();
    m_root->AddAttribute("version", "1.0");
    m_root->AddAttribute("standalone", "yes");
}

bool xmlDocument::Fail(const char* detail) {
    SetParsingErrorInformation("", {}, {}, detail);
    return false;
}
