/*
 * Imports and exports delimited text through one list of columns, leaving what a record is to the
 * subclass. Import takes records off the text one by one, and ImportRecord has the subclass create
 * an object, fill it column by column and complete it. Export writes a row of labels if wanted,
 * then a row for each record, both through ExportRow. Archive and Restore carry the same settings
 * to and from a message.
 */
#include "translators/text/pimTranslatorDelim.h"

#include "model/records/pimObjects.h"
#include "model/settings/OptionalFields.h"
#include "platform/app/BMessage.h"
#include "translators/ImportText.h"

#include <algorithm>

// m_maxColumns and m_run are left as they are in the target.
pimTranslatorDelim& pimTranslatorDelim::operator=(const pimTranslatorDelim& other) {
    pimTranslator::operator=(other);
    m_separator = other.m_separator;
    m_firstRecord = other.m_firstRecord;
    m_quotes = other.m_quotes;
    m_columns = other.m_columns;
    return *this;
}

void pimTranslatorDelim::SetColumn(int32 location, int32 category, uint32 uid, const char* label) {
    m_columns.Insert(new pimTranslateColumn{location, category, uid, label});
}

void pimTranslatorDelim::Archive(BMessage& archive) const {
    archive.AddInt32("deliminator", m_separator);
    archive.AddBool("first_record", m_firstRecord);
    archive.AddBool("quotes", m_quotes);
    // The columns become four parallel lists, in which entry n of each belongs to column n. Adding
    // all four for each column keeps them in step for Restore.
    for (const pimTranslateColumn* column : m_columns) {
        archive.AddInt32("location", column->location);
        archive.AddInt32("category", column->category);
        // The cast loses nothing: a uid of 4294967295 is stored as -1, and Restore casts it back.
        archive.AddInt32("uid", static_cast<int32>(column->uid));
        archive.AddString("label", column->label.String());
    }
}

void pimTranslatorDelim::Restore(const BMessage& archive) {
    RestoreIfPresent(archive, "deliminator", m_separator);
    RestoreIfPresent(archive, "first_record", m_firstRecord);
    RestoreIfPresent(archive, "quotes", m_quotes);
    // SetColumn appends, so the old columns have to go first. An archive without a "location"
    // leaves the list empty.
    ClearColumns();
    for (int32 index = 0; archive.HasInt32("location", index); ++index) {
        SetColumn(archive.FindInt32("location", index), archive.FindInt32("category", index),
                  static_cast<uint32>(archive.FindInt32("uid", index)),
                  archive.FindString("label", index));
    }
}

float pimTranslatorDelim::Supported(const char* path) {
    // Enough for the import window, but not for a drop: the columns have to be mapped first.
    return HasFileType(path, kFileType) ? 0.9f : 0;
}

int32 pimTranslatorDelim::Import(const char* path, pimObjects& records) {
    const std::string contents = LoadImportText(path);
    // A view into contents, which ReadRecord shortens from the front; contents has to outlive the
    // loop.
    std::string_view text = contents;
    delimited::Fields values;
    ImportStarted();
    for (int32 index = 0; ReadRecord(text, values); ++index) {
        // The index counts blank records too, so a blank first record is the one taken for the
        // labels.
        const bool holdsLabels = index == 0 && m_firstRecord;
        if (!holdsLabels && !std::ranges::all_of(values, &std::string::empty))
            ImportRecord(values, index, records);
    }
    ImportCompleted();
    return records.Size();
}

void pimTranslatorDelim::ImportRecord(const delimited::Fields& values, int32 index,
                                      pimObjects& records) {
    pimObject* record = CreateObject();
    if (!record)
        return;
    // A record may be shorter than the columns that are mapped.
    for (const pimTranslateColumn* column : m_columns) {
        // With three values, locations 0 to 2 are used and others are passed over.
        if (column->location >= 0 && column->location < std::ssize(values))
            SetObject(record, values[column->location], *column);
    }
    CompleteObject(record);
    records.Insert(record);
}

bool pimTranslatorDelim::ReadRecord(std::string_view& text, delimited::Fields& values) const {
    if (!delimited::TakeRecord(text, m_separator, m_maxColumns, values))
        return false;
    // Unquoting has to follow the split, because without its quotes a separator inside a field
    // would look like a real one.
    for (std::string& value : values)
        value = delimited::Unquote(value, m_separator, m_quotes);
    return true;
}

void pimTranslatorDelim::ExportLabel(FILE* stream) const {
    // Sharing ExportRow with the records keeps the labels above their values.
    if (m_firstRecord)
        ExportRow(stream, &pimTranslateColumn::label);
}

void pimTranslatorDelim::ExportRow(
    FILE* stream, const std::function<LibString(const pimTranslateColumn&)>& valueOf) const {
    std::string row;
    for (const pimTranslateColumn* column : m_columns) {
        // Apart from this test the location plays no part in export: fields are written in the
        // order of the list.
        if (column->location == 0)
            continue;
        row += delimited::Quote(valueOf(*column).View(), m_separator, m_quotes);
        row += m_separator;
    }
    // Each field added a separator, so "a" and "b" have given "a,b," and the last one goes. The
    // row is empty if no column was written.
    if (!row.empty())
        row.pop_back();
    row += '\n';
    std::fwrite(row.data(), 1, row.size(), stream);
}

bool pimTranslatorDelim::HasExportedColumn() const {
    return std::ranges::any_of(
        m_columns, [](const pimTranslateColumn* column) { return column->location != 0; });
}

LibString pimTranslatorDelim::OnOneLine(LibString text) {
    // Keeps a text of several lines from breaking its row apart.
    text.ReplaceAll('\n', ' ');
    return text;
}

void pimTranslatorDelim::PrintToStream() const {
    for (const pimTranslateColumn* column : m_columns)
        column->PrintToStream();
}
