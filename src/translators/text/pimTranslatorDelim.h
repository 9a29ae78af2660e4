#pragma once

#include "foundation/LinkList.h"
#include "translators/ExportFile.h"
#include "translators/ImportRun.h"
#include "translators/pimTranslator.h"
#include "translators/text/DelimitedText.h"
#include "translators/text/pimTranslateColumn.h"

#include <cstdio>
#include <functional>
#include <optional>

/// The settings of delimited text, and all of its reading and writing that does not depend on the
/// kind of record. By itself it serves to carry the settings of a template.
class pimTranslatorDelim : public pimTranslator {
public:
    using pimTranslator::Import;
    using pimTranslator::pimTranslator;

    pimTranslatorDelim() = default;
    pimTranslatorDelim(const pimTranslatorDelim&) = delete;
    /// Copies the settings that are archived.
    pimTranslatorDelim& operator=(const pimTranslatorDelim& other);

    char Deliminator() const { return m_separator; }
    void SetDeliminator(char separator) { m_separator = separator; }
    /// Whether the first record holds the labels of the columns.
    bool FirstRecord() const { return m_firstRecord; }
    void SetFirstRecord(bool labels) { m_firstRecord = labels; }
    /// Whether every field is quoted, and not only those that need it.
    bool Quotes() const { return m_quotes; }
    void SetQuotes(bool quotes) { m_quotes = quotes; }
    /// The fields of one record. It is not archived, and nothing is read until it is set.
    void SetMaxColumns(int32 count) { m_maxColumns = count; }

    const LinkList<pimTranslateColumn>& Columns() const { return m_columns; }
    void ClearColumns() { m_columns.Clear(); }
    /// Appends a column. The label may be null.
    void SetColumn(int32 location, int32 category, uint32 uid, const char* label);

    void Archive(BMessage& archive) const override;
    void Restore(const BMessage& archive) override;
    float Supported(const char* path) override;
    int32 Import(const char* path, pimObjects& records) override;
    void PrintToStream() const override;

    /// Removes the next record from the text and gives its values. False when none is left.
    bool ReadRecord(std::string_view& text, delimited::Fields& values) const;
    void ExportLabel(FILE* stream) const;

protected:
    static constexpr char kFileType[] = "text/plain";

    /// The caller takes the record over.
    virtual pimObject* CreateObject() { return nullptr; }
    virtual void SetObject(pimObject* record, const LibString& text,
                           const pimTranslateColumn& column) {}
    /// Called once every column of the record has been set, before the record is added.
    virtual void CompleteObject(pimObject* record) {}

    /// For `SetObject`.
    ImportRun& Run() { return *m_run; }

    /// Writes the file, with `valueOf(record, column)` in each field.
    template <typename Record>
    status_t ExportRecords(const pimObjects& records, const char* path, ProgressWin* progress,
                           auto valueOf) const {
        if (!HasExportedColumn())
            return kNoFieldToExport;
        ExportFile file;
        ExportLabel(file.Stream());
        file.WriteEach<Record>(records, progress, [&](const Record* record) {
            ExportRow(file.Stream(),
                      [&](const pimTranslateColumn& column) { return valueOf(*record, column); });
        });
        return file.Commit(path, kFileType);
    }

    static LibString OnOneLine(LibString text);
    /// Whether any column is written.
    bool HasExportedColumn() const;

private:
    void ImportStarted() { m_run.emplace(Formats()); }
    void ImportCompleted() { m_run.reset(); }
    void ImportRecord(const delimited::Fields& values, int32 index, pimObjects& records);
    void ExportRow(FILE* stream,
                   const std::function<LibString(const pimTranslateColumn&)>& valueOf) const;

    /// Stays until a panel has saved the settings.
    static constexpr char kUnsetSeparator = 8;

    int32 m_maxColumns = 0;
    char m_separator = kUnsetSeparator;
    bool m_firstRecord = false;
    bool m_quotes = true;
    LinkList<pimTranslateColumn> m_columns;
    std::optional<ImportRun> m_run;
};
