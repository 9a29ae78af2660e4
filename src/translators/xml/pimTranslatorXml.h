#pragma once

#include "translators/ImportRun.h"
#include "translators/pimTranslator.h"

#include <cstdio>
#include <optional>
#include <vector>

class ExportFile;
class LibStringList;
class pimAttachable;
class pimObject;
class xmlDocument;
class xmlElement;

/// What our two XML documents share: a root that names the kind of record, a header, and then
/// elements whose start and end tags each begin a line. These are cut out and parsed one by one,
/// so a damaged record costs no other.
class pimTranslatorXml : public pimTranslator {
public:
    using pimTranslator::Import;
    using pimTranslator::pimTranslator;

    /// 1 for an XML file with this translator's root, else 0.
    float Supported(const char* path) override;
    int32 Import(const char* path, pimObjects& records) override;

protected:
    /// The record of one top-level element, which the caller owns; null when it holds none.
    virtual pimObject* Import(xmlElement& element) { return nullptr; }
    /// Appends the tags of the elements that `Import` is to be given.
    virtual void GetImportTags(LibStringList& tags) {}
    /// Drops what was remembered for the file that has been read.
    virtual void EndImport() {}
    /// Only while a file is being read.
    ImportRun& Run() { return *m_run; }

    /// The resolved text of a child; empty when it or `element` is missing.
    static LibString GetText(xmlElement* element, const char* path);
    /// The element's own text, unresolved, with a line feed for each P element.
    static LibString GetContents(xmlElement* element);
    /// `GetContents`, resolved.
    static LibString GetLines(xmlElement* element);
    /// The children with this tag in any case; none for a null element.
    static std::vector<xmlElement*> GetChildren(xmlElement* element, const char* tag);
    /// The children CREATED, MODIFIED, FLAG and ACCESS.
    static void ReadCommonFields(xmlElement& element, pimAttachable& record);

    void WriteHeader(FILE* file) const;
    [[nodiscard]] status_t FinishDocument(ExportFile& file, const char* path) const;
    /// One line, indented by `level` tabs. The value is written as it stands.
    static void WriteTag(FILE* file, int level, const char* tag, const LibString& value);
    /// The same for a value that is still to be escaped.
    static void WriteText(FILE* file, int level, const char* tag, const char* text);
    /// The record's start tag, CREATED and MODIFIED.
    static void WriteRecordStart(FILE* file, const char* tag, const pimAttachable& record);
    static void WriteSync(FILE* file, const pimAttachable& record);

private:
    const char* RootTag() const;
    bool IsOwnDocument(std::string_view text) const;
    void ReadRecords(std::string_view text, pimObjects& records);
    void ReadRecord(const std::string& text, pimObjects& records);
    void AddParseProblem(const xmlDocument& document);

    std::optional<ImportRun> m_run;
};
