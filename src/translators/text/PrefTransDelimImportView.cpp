/*
 * Splits a text file into records and shows one of them at a time, so that the user can match its
 * columns to data fields. A change of file or separator leads to `FindRecords`, which counts the
 * columns and notes where records start; `StepRecord` then parses the current record, and
 * `BuildValueList` turns it into the numbered entries that rows display. The assignment itself
 * lives in the text of each row, so every refresh reads the number back before it writes the new
 * value.
 */
#include "translators/text/PrefTransDelimImportView.h"

#include "foundation/files/LibFile.h"
#include "model/settings/SettingsFolder.h"
#include "model/store/ContactData.h"
#include "platform/interface/controls/BStringView.h"
#include "platform/storage/FileContents.h"
#include "toolkit/Colors.h"
#include "toolkit/shell/MessageBoxes.h"
#include "toolkit/table/TableListColumn.h"
#include "toolkit/table/TableListView.h"
#include "toolkit/table/TableMessages.h"
#include "toolkit/widgets/buttons/LibPictureButton.h"
#include "toolkit/widgets/menus/LibMenuButton.h"
#include "translators/ImportText.h"
#include "translators/text/pimTranslatorDelim.h"

#include <algorithm>
#include <charconv>
#include <cinttypes>

namespace {

constexpr uint32 kPreviousRecord = 'pvrc';
constexpr uint32 kNextRecord = 'nxrc';
constexpr uint32 kPreviousColumn = 'pvco';
constexpr uint32 kNextColumn = 'nxco';
constexpr uint32 kNoGuide = 'gnsl';
constexpr uint32 kGuideChosen = 'gsel';

constexpr char kValueColumn[] = "column";
// `Column` reads this as 0, the number for no column.
constexpr char kUnassigned[] = "0)";

/// A name for each line, and one more for each further piece of a long line.
delimited::Fields GuideNames(std::string_view text) {
    constexpr size_t kLongestName = 79;
    delimited::Fields names;
    while (!text.empty()) {
        // A line of 100 bytes gives two names, of 79 and 21 bytes, and so counts as two fields
        // when the guide is checked.
        std::string_view piece = text.substr(0, kLongestName);
        const size_t length = piece.size();
        names.push_back(ToUtf8(TakeLine(piece)));
        // `TakeLine` shortens the piece, so the difference in size is what it consumed.
        text.remove_prefix(length - piece.size());
    }
    return names;
}

} // namespace

// The guide menu and the buttons come first because the record label is placed between their
// frames. The table is still empty at the end, since the derived constructor adds the rows.
PrefTransDelimImportView::PrefTransDelimImportView(const FormatContext& context, const char* key,
                                                   const char* label, const char* guideFolder,
                                                   const char* templateFolder)
    : PrefTransDelimView(context, key, label, templateFolder), m_guideFolder(guideFolder) {
    constexpr float kGuideRow = kFirstRow + kRowStep;
    m_guideMenu = AddMenu("guides", "Guides", kGuideRow, kMenuWidth);
    m_previousColumn = AddButton("prev_column", "QF:STEP_LEFT_IMAGE", kPreviousColumn,
                                 "Previous Column", kSeparatorRow, 0);
    m_nextColumn = AddButton("next_column", "QF:STEP_RIGHT_IMAGE", kNextColumn, "Next Column",
                             kSeparatorRow, 1);
    m_previousRecord = AddButton("prev_record", "QF:STEP_UP_IMAGE", kPreviousRecord,
                                 "Previous Record", kGuideRow, 0);
    m_nextRecord =
        AddButton("next_record", "QF:STEP_DOWN_IMAGE", kNextRecord, "Next Record", kGuideRow, 1);

    const BRect button = m_previousRecord->Frame();
    m_recordLabel = Adopt(new BStringView(
        BRect(m_guideMenu->Frame().right + 1, button.top, button.left - 5, button.bottom - 1),
        "record", "0/0"));
    m_recordLabel->SetFontSize(kFontSize);
    m_recordLabel->SetAlignment(B_ALIGN_RIGHT);

    AddTable("notes_list", kGuideRow + kRowStep);
    Table()->AddColumn(
        new TableColumn(kFieldColumn, "Data Field", 120, kFixedColumn | TABLE_COLUMN_NOT_EDITABLE));
    auto* values = new TableListColumn(kValueColumn, "Column", 148, kFixedColumn, 0, &m_values,
                                       /*readOnly=*/true);
    values->SetAutoPop(true);
    Table()->AddColumn(values);
    AddFormatMenus("Skip First Record", "Strip Any Surrounding Quotes");

    BuildGuides();
    // With no file loaded this shows "0 / 0" and turns both record buttons off. It needs the guide
    // menu to have its first item already.
    StepRecord(0);
}

// The table outlives the list that it borrows, so its editor goes first.
PrefTransDelimImportView::~PrefTransDelimImportView() {
    Table()->RemoveColumn(kValueColumn);
}

void PrefTransDelimImportView::MessageReceived(BMessage* message) {
    switch (message->what) {
    case kPreviousRecord:
        StepRecord(-1);
        break;
    case kNextRecord:
        StepRecord(1);
        break;
    case kPreviousColumn:
        StepColumn(-1);
        break;
    case kNextColumn:
        StepColumn(1);
        break;
    case kNoGuide:
        StepRecord(0);
        break;
    case kGuideChosen:
        GuideSelected();
        break;
    case kRowSelected:
        ItemSelected();
        break;
    case MSG_TABLE_CELL_EDITED:
        // The cell now holds the entry that was picked. A step of 0 keeps its number but sets the
        // text and colour again and updates the arrows.
        UpdateColumn(Table()->ItemAtUid(message->FindInt32("uid")), 0);
        break;
    default:
        PrefTransDelimView::MessageReceived(message);
    }
}

void PrefTransDelimImportView::AddField(int32 code, const char* name) {
    UpdateValue(*AddRow(code, name), 0);
}

bool PrefTransDelimImportView::Validate(const char* path) {
    MarkNoTemplate();
    // Drops the old assignments before `FindRecords`, which would otherwise carry their column
    // numbers over to the new file.
    BuildFields();
    const bool exists = path && LibExists(path);
    m_text = exists ? LoadImportText(path) : std::string();
    // Without a file there is nothing to guess from, so the separator stays as it was.
    if (exists)
        ShowSeparator(delimited::GuessSeparator(m_text));
    m_currentRecord = 0;
    FindRecords();
    // The proposal comes last because `Restore` drops any column at or beyond the column count,
    // which `FindRecords` has just set.
    if (pimTranslatorDelim proposal; ProposeColumns(m_text, proposal))
        Restore(&proposal);
    return exists;
}

// Goes through a scratch translator, because `Restore` rebuilds the rows and then finds each one
// by code or name. The live translator is not touched.
void PrefTransDelimImportView::RefreshFields() {
    pimTranslatorDelim assignments;
    Save(&assignments);
    Restore(&assignments);
}

void PrefTransDelimImportView::DeliminatorSelected() {
    // The base class must store the new separator first, as `FindRecords` splits by it.
    PrefTransDelimView::DeliminatorSelected();
    FindRecords();
}

// Must run again whenever the text or the separator changes, since the offsets and the column
// count hold for one pair of them.
void PrefTransDelimImportView::FindRecords() {
    m_columnCount = delimited::CountFields(m_text, Separator());
    m_records.clear();
    std::string_view rest = m_text;
    delimited::Fields fields;
    // `TakeRecord` removes the record from `rest`, so what is left tells where the next one
    // starts. If the first record takes 4 bytes of 8, the next start is 8 - 4 = 4.
    for (size_t start = 0; delimited::TakeRecord(rest, Separator(), m_columnCount, fields);
         start = m_text.size() - rest.size())
        m_records.push_back(start);
    StepRecord(0);
}

void PrefTransDelimImportView::StepRecord(int32 step) {
    const auto count = static_cast<int32>(m_records.size());
    // With 5 records, a step of 1 from index 4 stays at 4. With none, the upper bound is -1 and
    // wins, which marks that there is no current record; `std::clamp` would not allow bounds in
    // that order.
    m_currentRecord = std::min(std::max(m_currentRecord + step, 0), count - 1);
    m_recordLabel->SetText(
        LibString().Formatted("%" PRId32 " / %" PRId32, m_currentRecord + 1, count));
    m_previousRecord->SetEnabled(m_currentRecord > 0);
    m_nextRecord->SetEnabled(m_currentRecord < count - 1);
    // Item 0 is "None": the rows are about to show data again instead of the names from a guide.
    m_guideMenu->SetItem(0);

    delimited::Fields fields;
    if (m_currentRecord >= 0) {
        std::string_view rest = std::string_view(m_text).substr(m_records[m_currentRecord]);
        delimited::TakeRecord(rest, Separator(), m_columnCount, fields);
    }
    // Every column can be assigned, whether or not this record reaches it.
    fields.resize(m_columnCount);
    BuildValueList(fields);
}

// Expects one value for each column, because `UpdateValue` looks up any number up to
// `m_columnCount` in this list.
void PrefTransDelimImportView::BuildValueList(const delimited::Fields& values) {
    // An open editor works on the list, so it is closed before the list is emptied.
    Table()->ClearCurrentEdit(false);
    m_values.Clear();
    for (const std::string& value : values) {
        LibString entry;
        // The size before the entry is added, plus 1, numbers the entries from 1, as in "1)
        // Smith".
        entry.Formatted("%" PRId32 ") %s", m_values.Size() + 1, value.c_str());
        // A quoted value may span lines, but its entry has to stay on one.
        for (const char control : {'\n', '\r', '\t'})
            entry.ReplaceAll(control, ' ');
        m_values.Add(entry);
    }
    UpdateAllValues();
}

// Each row keeps its column number and takes the value that now stands there, so "3) Smith" may
// become "3) Jones" on the next record.
void PrefTransDelimImportView::UpdateAllValues() {
    for (int32 index = 0; TableListItem* row = Table()->ItemAt(index); ++index)
        UpdateValue(*row, Column(*row));
    Table()->Invalidate();
    ItemSelected();
}

int32 PrefTransDelimImportView::Column(const TableListItem& row) {
    const std::string_view text = row.CellAt(kValueColumn).FindString();
    int32 column = 0;
    // Parsing stops at the bracket, so "12) Smith" gives 12. Text without a leading number leaves
    // the 0.
    std::from_chars(text.data(), text.data() + text.size(), column);
    return column;
}

void PrefTransDelimImportView::UpdateValue(TableListItem& row, int32 column) {
    // A column that the other separator has made vanish stays, for when the user changes back.
    if (column < 1)
        row.SetString(kValueColumn, kUnassigned);
    else if (column <= m_columnCount)
        row.SetString(kValueColumn, *m_values.Get(column - 1));
    row.SetFontColor(column < 1 ? Q_DARK_GREY_COLOR : Q_BLACK_COLOR);
}

// Takes null, for when nothing is selected or the edited row is gone, and then does nothing.
void PrefTransDelimImportView::UpdateColumn(TableListItem* row, int32 step) {
    if (!row)
        return;
    // Stepping back from 1 gives 0, which unassigns the row. A number left over from a wider split
    // is pulled in: 5 with a step of -1 and 2 columns becomes 2.
    UpdateValue(*row, std::clamp(Column(*row) + step, 0, m_columnCount));
    Table()->InvalidateItem(Table()->IndexOf(row));
    ItemSelected();
}

void PrefTransDelimImportView::StepColumn(int32 step) {
    Table()->ClearCurrentEdit(false);
    UpdateColumn(Table()->GetSelectedAtOccurance(0), step);
}

void PrefTransDelimImportView::ItemSelected() {
    const TableListItem* row = Table()->GetSelectedAtOccurance(0);
    // With 3 columns, a row at 0 can only go forward and a row at 3 only back.
    m_previousColumn->SetEnabled(row && Column(*row) >= 1);
    m_nextColumn->SetEnabled(row && Column(*row) < m_columnCount);
}

void PrefTransDelimImportView::BuildGuides() {
    // Has to stay the first item, as `StepRecord` selects it by index.
    m_guideMenu->AddItem("None", new BMessage(kNoGuide));
    AddFolderItems(*m_guideMenu, EtcPath(m_guideFolder), kGuideChosen);
}

void PrefTransDelimImportView::GuideSelected() {
    const LibString guide = m_guideMenu->Text();
    BPath path = EtcPath(m_guideFolder);
    // The menu items are named after the files in the folder, so the chosen text is also the file
    // name.
    path.Append(guide);
    std::string text;
    if (LoadFile(path.Path(), &text) != B_OK)
        return;

    const delimited::Fields names = GuideNames(text);
    // A guide gives names by position alone, so its count must match exactly. The names then
    // replace the values in the rows, and the assigned numbers stay.
    if (std::ssize(names) == m_columnCount) {
        BuildValueList(names);
        return;
    }
    // Sets the menu back to "None" and shows the current record again before the warning appears.
    StepRecord(0);
    LibWarning("The '%s' guide only defined %zu fields.  The current file contains %" PRId32
               " fields.  This guide cannot be used.",
               guide.String(), names.size(), m_columnCount);
}

void PrefTransDelimImportView::Save() {
    if (!SaveToLiveTranslator())
        std::fprintf(stderr, "Unable to locate translator\n");
}

void PrefTransDelimImportView::Restore() {
    // `LiveTranslator` needs the lock, and it is held until the translator has been read.
    const ContactData lock;
    if (pimTranslatorDelim* translator = LiveTranslator())
        Restore(translator);
}

void PrefTransDelimImportView::Save(pimTranslatorDelim* translator) {
    // Comes first because it clears the translator's columns, which would wipe out any that were
    // added before it.
    PrefTransDelimView::Save(translator);
    translator->SetMaxColumns(m_columnCount);
    for (int32 index = 0; const TableListItem* row = Table()->ItemAt(index); ++index) {
        // Unassigned rows are left out. Locations count from 0, so a row that reads "3) Smith" is
        // saved at location 2, and `Restore` adds the 1 again.
        if (const int32 column = Column(*row); column >= 1)
            SaveRow(*translator, column - 1, row->Uid(), row->CellAt(kFieldColumn).FindString());
    }
}

void PrefTransDelimImportView::Restore(pimTranslatorDelim* translator) {
    const char separator = Separator();
    PrefTransDelimView::Restore(translator);
    // The column count still belongs to the old separator, and the check in the loop below depends
    // on it. If the separator is the same, the split is kept.
    if (Separator() != separator)
        FindRecords();
    for (const pimTranslateColumn* column : translator->Columns()) {
        TableListItem* row = FindRow(column->Code(), column->label);
        // A column that the current file does not have leaves its row unassigned.
        if (row && column->location < m_columnCount)
            UpdateValue(*row, column->location + 1);
    }
    UpdateAllValues();
}

// Tries the code first and falls back on the field's name. Null means that neither matched, and
// the caller skips the column.
TableListItem* PrefTransDelimImportView::FindRow(int32 code, const LibString& name) const {
    if (TableListItem* row = Table()->ItemAtUid(code))
        return row;
    TableListItem* row = FindByColumn(Table()->IndexOfColumn(kFieldColumn), name);
    if (!row)
        std::fprintf(stderr, "Still cound not find in list %" PRId32 " (%s)\n", code,
                     name.String());
    return row;
}
