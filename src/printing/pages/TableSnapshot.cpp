/*
 * Copies a table's shown columns and its rows into memory of its own, so that they can be read
 * without the table. The constructor joins the cell texts into one string, and TextAt() cuts a
 * cell out of it between two neighbouring boundaries.
 */
#include "printing/pages/TableSnapshot.h"

#include "platform/interface/BBitmap.h"
#include "toolkit/table/TableBoolColumn.h"
#include "toolkit/table/TableListView.h"

TableSnapshot::TableSnapshot(const TableListView* table) {
    if (!table)
        return;
    m_name = LibString(table->Name()).View();
    m_rowCount = table->CountItems();

    std::vector<int32> cellIndexes;
    for (const TableColumn* column : table->DisplayColumns()) {
        if (!column->IsShown())
            continue;
        const BBitmap* bitmap = column->Bitmap();
        m_columns.push_back({column->Label(), bitmap ? std::make_shared<BBitmap>(bitmap) : nullptr,
                             column->Width(),
                             dynamic_cast<const TableBoolColumn*>(column) != nullptr});
        cellIndexes.push_back(column->Index());
    }

    // One more than there are cells, for the leading 0: with 2 rows of 3 columns, 2 * 3 + 1 = 7.
    m_boundaries.reserve(CellIndex(m_rowCount, 1));
    for (int32 index = 0; index < m_rowCount; ++index) {
        const TableListItem* row = table->ItemAt(index);
        for (const int32 cellIndex : cellIndexes) {
            const TableCell& cell = row->CellAt(cellIndex);
            // A cell that was blanked keeps its text, but shows none.
            if (*cell.DisplayText() != '\0')
                m_texts += cell.Text();
            // Added for a blank cell too, which repeats the last boundary and so reads as empty.
            m_boundaries.push_back(m_texts.size());
            m_checked.push_back(cell.FindBool());
        }
    }
}

std::string_view TableSnapshot::TextAt(int32 row, int32 column) const {
    const size_t cell = CellIndex(row, column);
    return {m_texts.data() + m_boundaries[cell], m_texts.data() + m_boundaries[cell + 1]};
}
