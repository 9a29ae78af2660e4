/*
 * Handles the frame that the XML documents for events and contacts share, and leaves the content
 * of a record to derived classes. An import compares the root's name, walks the text line by line,
 * cuts out the elements whose tags GetImportTags lists, parses each by itself and hands it to the
 * virtual Import. The ImportRun in m_run is created before the first element is read and destroyed
 * after EndImport, so hooks may call Run in between. An export has to call WriteHeader first, then
 * write its records, and end with FinishDocument, which closes the root and commits the file.
 */
#include "translators/xml/pimTranslatorXml.h"

#include "foundation/text/Ascii.h"
#include "foundation/text/LibDataParser.h"
#include "foundation/text/LibStringList.h"
#include "foundation/xml/xmlDocument.h"
#include "model/records/pimAttachable.h"
#include "model/store/ContactData.h"
#include "platform/app/BMessage.h"
#include "platform/storage/FileTypes.h"
#include "translators/ExportFile.h"
#include "translators/ImportText.h"
#include "translators/xml/XmlValues.h"

#include <algorithm>
#include <cinttypes>

using namespace xml_values;

namespace {

constexpr size_t kLongestProlog = 16384;

/// The name of the first element, behind any declarations and comments.
std::string_view RootOf(std::string_view text) {
    // Each pass drops the text up to and including the next '<'. An XML declaration or a DOCTYPE
    // is passed over because '?' or '!' follows; a comment is skipped to its end, so that a tag
    // inside it is not taken for the root. The min turns the npos of an unclosed comment into the
    // text's end.
    for (size_t start = text.find('<'); start != text.npos; start = text.find('<')) {
        text.remove_prefix(start + 1);
        if (text.starts_with("!--"))
            text.remove_prefix(std::min(text.find("-->"), text.size()));
        else if (!text.starts_with('?') && !text.starts_with('!'))
            return text.substr(0, text.find_first_of("> \t\r\n"));
    }
    // Matches neither root name, so a text without an element is refused.
    return {};
}

bool BeginsWithTag(std::string_view line, std::string_view opening, const LibString& tag) {
    if (!line.starts_with(opening))
        return false;
    // The whole name is compared, not a prefix: a line that opens CONTACTS does not count as the
    // start of a CONTACT, while CONTACT followed by a UID attribute does.
    line.remove_prefix(opening.size());
    const auto nameEnd = std::ranges::find_if(line, [](char c) { return c == '>' || c == ' '; });
    return ascii::EqualIgnoringCase({line.begin(), nameEnd}, tag.View());
}

} // namespace

const char* pimTranslatorXml::RootTag() const {
    return Kind() == KIND_EVENT ? "EVENTS" : "CONTACTS";
}

bool pimTranslatorXml::IsOwnDocument(std::string_view text) const {
    return ascii::EqualIgnoringCase(RootOf(text), RootTag());
}

float pimTranslatorXml::Supported(const char* path) {
    if (HasFileType(path, kXmlType))
        return IsOwnDocument(LoadImportText(path, kLongestProlog)) ? 1 : 0;
    return 0;
}

int32 pimTranslatorXml::Import(const char* path, pimObjects& records) {
    ClearProblems();
    const std::string text = LoadImportText(path);
    // An event's attendees are CONTACT elements too, and would be read as nameless contacts.
    if (IsOwnDocument(text)) {
        // Held over the whole run, from reading the formats to the reset of m_run.
        const ContactData lock;
        m_run.emplace(Formats());
        ReadRecords(text, records);
        EndImport();
        m_run.reset();
    }
    // Counts everything in the list, including records that were there before the call.
    return records.Size();
}

// While an element is open, only its own end tag is looked for, so nested elements never start a
// record. An element still open when the text ends is dropped. openTag points into tags, which
// must therefore outlive the loop.
void pimTranslatorXml::ReadRecords(std::string_view text, pimObjects& records) {
    LibStringList tags;
    GetImportTags(tags);

    std::string record;
    const LibString* openTag = nullptr;
    while (!text.empty()) {
        const std::string_view line = ascii::TrimStart(TakeLine(text));
        if (!openTag) {
            openTag =
                tags.FindIf([line](const LibString& tag) { return BeginsWithTag(line, "<", tag); });
            record = line;
        } else if (BeginsWithTag(line, "</", *openTag)) {
            ReadRecord(record, records);
            openTag = nullptr;
        } else {
            // Indentation is cut from every line before it is joined on, so text can't rely on
            // leading blanks.
            record += line;
        }
    }
}

void pimTranslatorXml::ReadRecord(const std::string& text, pimObjects& records) {
    LibDataParser parser;
    parser.SetTo(text.c_str());
    xmlDocument document;
    if (!document.Parse(parser))
        AddParseProblem(document);
    // A parse error is reported but does not end the attempt: if the tree still holds a first
    // child, that is imported.
    xmlElement* element = document.GetRootElement()->GetChildAt(0);
    if (pimObject* record = element ? Import(*element) : nullptr)
        records.Insert(record);
}

void pimTranslatorXml::AddParseProblem(const xmlDocument& document) {
    LibString message;
    LibString detail;
    LibParsePoint point;
    document.GetParsingErrorInformation(message, point, point, &detail);
    if (!detail.IsEmpty())
        AddProblem(detail);
}

LibString pimTranslatorXml::GetText(xmlElement* element, const char* path) {
    return TextOf(element ? element->GetChild(path) : nullptr);
}

LibString pimTranslatorXml::GetContents(xmlElement* element) {
    LibString text;
    if (!element)
        return text;
    // Only direct children count. Text "one", a P element and text "two" give "one", a line feed
    // and "two".
    for (const xmlElement* child : element->Children()) {
        if (child->Type() == xmlElement::kText)
            text += child->Contents();
        else if (child->Type() == xmlElement::kElement && child->Tag() == "P")
            text += '\n';
    }
    return text;
}

LibString pimTranslatorXml::GetLines(xmlElement* element) {
    LibString text = GetContents(element);
    // Entities are resolved last, on the joined text, so an escaped P tag stays text and does not
    // become a line feed.
    if (element)
        element->ResolveEntities(text);
    return text;
}

std::vector<xmlElement*> pimTranslatorXml::GetChildren(xmlElement* element, const char* tag) {
    std::vector<xmlElement*> children;
    if (!element)
        return children;
    const std::string_view sought = tag;
    for (xmlElement* child : element->Children()) {
        if (ascii::EqualIgnoringCase(child->Tag().View(), sought))
            children.push_back(child);
    }
    return children;
}

void pimTranslatorXml::ReadCommonFields(xmlElement& element, pimAttachable& record) {
    record.SetCreated(MomentIn(GetText(&element, "CREATED"), record.Created()));
    record.SetLastModified(MomentIn(GetText(&element, "MODIFIED"), record.LastModified()));
    record.SetFlags(NumberIn(GetText(&element, "FLAG")));
    record.SetAccess(GetText(&element, "ACCESS").String());
}

void pimTranslatorXml::WriteHeader(FILE* file) const {
    std::fprintf(file, "<?xml version=\"1.0\"?>\n<%s>\n", RootTag());
    std::fputs("\t<HEADER>\n"
               "\t\t<VERSION>1.0</VERSION>\n"
               "\t\t<SOURCE>Tidewater Planner</SOURCE>\n"
               "\t\t<COMPANY>Quillforge</COMPANY>\n"
               "\t</HEADER>\n",
               file);
}

status_t pimTranslatorXml::FinishDocument(ExportFile& file, const char* path) const {
    std::fprintf(file.Stream(), "</%s>\n", RootTag());
    return file.Commit(path, kXmlType);
}

void pimTranslatorXml::WriteTag(FILE* file, int level, const char* tag, const LibString& value) {
    for (; level > 0; --level)
        std::fputc('\t', file);
    std::fprintf(file, "<%s>%s</%s>\n", tag, value.String(), tag);
}

void pimTranslatorXml::WriteText(FILE* file, int level, const char* tag, const char* text) {
    WriteTag(file, level, tag, Escaped(text));
}

// Leaves the element open; the caller writes the end tag, at the start of a line, where
// ReadRecords looks for it.
void pimTranslatorXml::WriteRecordStart(FILE* file, const char* tag, const pimAttachable& record) {
    std::fprintf(file, "\t<%s UID=\"%" PRId32 "\">\n", tag, static_cast<int32>(record.Uid()));
    WriteTag(file, 2, "CREATED", Spelt(record.Created()));
    WriteTag(file, 2, "MODIFIED", Spelt(record.LastModified()));
}

void pimTranslatorXml::WriteSync(FILE* file, const pimAttachable& record) {
    std::fputs("\t\t<SYNC>\n", file);
    // SYNC is written even if the record has no handheld source; it is then empty.
    if (BMessage source; record.SyncSourceAt(KIND_HANDHELD_SYNC, source))
        std::fprintf(file, "\t\t\t<PALMOS UID=\"%" PRId32 "\"/>\n", source.FindInt32("uid"));
    std::fputs("\t\t</SYNC>\n", file);
}
