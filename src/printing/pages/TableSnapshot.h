#pragma once

#include "platform/support/Types.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

class BBitmap;
class TableListView;

/// The shown rows and columns of a table, in their order on the screen. Printing reads this copy,
/// since it holds the store lock and so must not lock the table's window.
class TableSnapshot {
public:
    struct Column {
        std::string label;
        /// Shown in place of the label; may be null.
        std::shared_ptr<const BBitmap> bitmap;
        float width;
        bool hasCheckBoxes;
    };

    /// The caller holds the lock of the table's window. Null gives neither rows nor columns.
    explicit TableSnapshot(const TableListView* table = nullptr);

    const char* Name() const { return m_name.c_str(); }
    int32 CountRows() const { return m_rowCount; }
    int32 CountColumns() const { return static_cast<int32>(m_columns.size()); }
    const Column& ColumnAt(int32 column) const { return m_columns[column]; }

    /// Not shortened.
    std::string_view TextAt(int32 row, int32 column) const;
    bool IsChecked(int32 row, int32 column) const { return m_checked[CellIndex(row, column)]; }

private:
    size_t CellIndex(int32 row, int32 column) const { return row * m_columns.size() + column; }

    std::string m_name;
    std::vector<Column> m_columns;
    int32 m_rowCount = 0;
    /// The texts of all cells in one piece, row by row, and the boundaries between them.
    std::string m_texts;
    std::vector<size_t> m_boundaries{0};
    std::vector<bool> m_checked;
};
