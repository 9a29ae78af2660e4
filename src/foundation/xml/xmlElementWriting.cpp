/*
 * Writes a node and its children back as markup, appending to one string. WriteTo chooses the form
 * by type, and elements go on to WriteElement, which calls WriteTo again for the children. The
 * indentation level lives in the document, so elements at different depths share it and each must
 * restore it after writing.
 */
#include "foundation/xml/xmlDocument.h"
#include "foundation/xml/xmlElement.h"
#include "foundation/xml/xmlMarkers.h"

#include <algorithm>

namespace {

struct Indentation {
    // Without a document the defaults stand and indentation is off, so wherever it is on the
    // document pointer is not null.
    explicit Indentation(const xmlDocument* document) {
        if (document)
            document->GetAutomaticIndentation(on, level, step);
    }

    bool on = false;
    int32 level = 0;
    int32 step = 0;
};

void WriteCData(LibString contents, LibString& out) {
    // A terminator inside the contents is doubled, which ParseCDATASection turns back into one.
    contents.ReplaceAll("]]>", "]]>]]>");
    out.Append(xml::kCDataStart).Append(contents.View()).Append(xml::kCDataEnd);
}

} // namespace

void xmlElement::WriteTo(LibString& out) const {
    switch (m_type) {
    case kUnknown:
        break;
    case kText:
        // Text is written without escaping, because the parser stored it with its references
        // unresolved.
        out += m_contents;
        break;
    case kComment:
        out.Append("<!-- ").Append(m_contents.View()).Append(" -->");
        break;
    case kCData:
        WriteCData(m_contents, out);
        break;
    case kInstruction:
        out.Append("<?").Append(m_tag.View());
        AppendAttributes(out);
        out += "?>";
        // An instruction has no end tag, so the nodes read as its children simply follow it.
        AppendChildren(out);
        break;
    case kMeta:
        out.Append("<!").Append(m_tag.View()).Append(" ").Append(m_contents.View()).Append(">");
        AppendChildren(out);
        break;
    case kElement:
        // The two calls enclose WriteElement because it can return early, which would otherwise
        // leave the level too deep for the following elements.
        IncrementIndentation();
        WriteElement(out);
        DecrementIndentation();
        break;
    }
}

void xmlElement::WriteElement(LibString& out) const {
    AddIndentation(out);
    out.Append("<").Append(m_tag.View());
    AppendAttributes(out);

    // An element that was read as <x/> may have been filled since.
    if (m_emptyForm && m_children.IsEmpty() && m_contents.IsEmpty()) {
        out += "/>";
        return;
    }

    out.Append(">").Append(m_contents.View());
    AppendChildren(out);
    // A single text child keeps the end tag on the same line, as in <a>text</a>, so no line break
    // is added to the text.
    const bool onlyText = m_children.Size() == 1 && m_children.Head()->Item()->m_type == kText;
    if (!m_children.IsEmpty() && !onlyText)
        AddIndentation(out);
    out.Append("</").Append(m_tag.View()).Append(">");
}

void xmlElement::AppendAttributes(LibString& out) const {
    for (const xmlAttribute* attribute : m_attributes) {
        if (!attribute->Name().IsEmpty())
            out.Append(" ").Append(attribute->Name().View());
        // A value that contains a double quote is put in single quotes.
        const char* quote = attribute->Value().Contain('"') ? "'" : "\"";
        out.Append("=").Append(quote).Append(attribute->Value().View()).Append(quote);
    }
}

void xmlElement::AppendChildren(LibString& out) const {
    for (const xmlElement* child : m_children)
        child->WriteTo(out);
}

void xmlElement::AddIndentation(LibString& out) const {
    // A negative level is raised to 0, since as a string length it would become a huge unsigned
    // number.
    if (const Indentation indentation(m_document); indentation.on)
        out.Append("\n").Append(std::string(std::max(indentation.level, 0), ' '));
}

// With level 4 and step 2, a call with -1 sets the level to 2. The method is const for the
// element, but it changes the document.
void xmlElement::Indent(int32 steps) const {
    if (const Indentation now(m_document); now.on)
        m_document->SetAutomaticIndentation(true, now.level + steps * now.step, now.step);
}
