#include "translators/vcard/vObject.h"

#include "foundation/text/Ascii.h"
#include "foundation/text/LibStringIterator.h"
#include "platform/storage/BPath.h"
#include "platform/support/Encoding.h"
#include "platform/support/Heap.h"
#include "translators/vcard/ContentLineReader.h"

#include <algorithm>
#include <cstdio>

namespace {

/// Real files nest three deep. One that arrives by mail must not be able to exhaust the stack.
constexpr int kDeepestBlock = 16;

void SkipBlock(ContentLineReader& lines) {
    size_t open = 1;
    while (const ContentLine* line = lines.Next()) {
        if (line->name == "begin")
            ++open;
        else if (line->name == "end" && --open == 0)
            return;
    }
}

std::string BlockName(const ContentLine& begin) {
    return AsciiLower(ascii::Trim(begin.value));
}

bool OpensCard(const ContentLine& line) {
    return line.name == "agent" && ascii::EqualIgnoringCase(ascii::Trim(line.value), "begin:vcard");
}

} // namespace

bool vObject::Parse(const BPath& path) {
    ScratchMemory memory;
    const std::pmr::string text = ContentLineReader::Load(path.Path(), memory);
    ContentLineReader lines(text);
    return Parse(lines);
}

bool vObject::Parse(const char* text) {
    ContentLineReader lines(text ? text : "");
    return Parse(lines);
}

bool vObject::Parse(LibStringIterator& text) {
    ContentLineReader lines(text.View().substr(std::clamp(text.Position(), 0, text.Length())));
    Parse(lines);
    text.Reset(text.Length() - static_cast<int32>(lines.Rest().size()));
    return true;
}

bool vObject::Parse(ContentLineReader& lines) {
    ParseBlock(lines, 0);
    return true;
}

void vObject::ParseBlock(ContentLineReader& lines, int depth) {
    while (const ContentLine* line = lines.Next()) {
        if (line->name == "end")
            return;
        if (line->name == "begin" && m_name.IsEmpty()) {
            m_name = BlockName(*line);
        } else if (line->name == "begin") {
            ParseNested(BlockName(*line), lines, depth);
        } else if (OpensCard(*line)) {
            // Some programs write the agent's card on the lines after "AGENT:BEGIN:VCARD".
            AddContent(line->name, {});
            ParseNested("vcard", lines, depth);
        } else {
            AddLine(*line);
        }
    }
}

void vObject::ParseNested(std::string name, ContentLineReader& lines, int depth) {
    if (depth == kDeepestBlock)
        return SkipBlock(lines);
    vObject* nested = NewBlock(name);
    m_objects.Insert(nested);
    nested->m_name = std::move(name);
    nested->ParseBlock(lines, depth + 1);
}

vObject* vObject::NewBlock(std::string_view) const {
    return new vObject;
}

void vObject::AddLine(const ContentLine& line) {
    vMeta* property = AddContent(line.name, line.Text());
    for (const std::string& parameter : line.parameters)
        property->AddParameter(parameter);
    ParseValue(*property, line);
}

vMeta* vObject::AddContent(LibString name, LibString value) {
    auto* property = new vMeta(std::move(name), std::move(value));
    m_properties.Insert(property);
    return property;
}

const vMeta* vObject::FindContent(std::string_view name) const {
    for (const vMeta* property : m_properties) {
        if (property->Name().View() == name)
            return property;
    }
    return nullptr;
}

bool vObject::IsValid(const BPath& path) {
    // Asked of every file that is chosen, which may be large.
    ScratchMemory memory;
    const std::pmr::string bytes = ContentLineReader::Load(path.Path(), memory);
    const std::string_view text = ascii::TrimEnd(ContentLineReader(bytes).Rest());
    if (!text.starts_with("begin:") && !text.starts_with("BEGIN:"))
        return false;
    const std::string_view lastLine = text.substr(text.find_last_of("\r\n") + 1);
    return ascii::FindIgnoringCase(lastLine, "end:") != lastLine.npos;
}

void vObject::PrintToStream(int depth) const {
    std::fprintf(stderr, "%s%d)(%s)\n", std::string(depth, '\t').c_str(), depth, m_name.String());
    for (const vMeta* property : m_properties)
        property->PrintToStream(depth + 1);
    for (const vObject* nested : m_objects)
        nested->PrintToStream(depth + 1);
}
