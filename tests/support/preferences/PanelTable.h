#pragma once

#include "support/preferences/ShownPreferences.h"
#include "toolkit/table/TableListView.h"

/// Works the table of the panel that is shown.
class PanelTable {
public:
    explicit PanelTable(const ShownPreferences& preferences) : m_preferences(preferences) {}

    TableListView* View() const { return m_preferences.Get<TableListView>("table"); }

    std::vector<std::string> Texts(int32 column = 0) const {
        const TableListView* table = View();
        std::vector<std::string> texts;
        driver::Inspect(m_preferences.Window(), [&] {
            for (int32 index = 0; const TableListItem* row = table->ItemAt(index); ++index)
                texts.emplace_back(row->CellAt(column).FindString());
        });
        return texts;
    }

    void Select(int32 row) const {
        TableListView* table = View();
        driver::Change(m_preferences.Window(), [&] { table->Select(row); });
    }

    /// Types over the cell, and leaves the edit open.
    void Edit(int32 row, const std::string& text, int32 column = 0) const {
        TableListView* table = View();
        driver::Change(m_preferences.Window(), [&] {
            table->Select(row);
            table->EditCell(table->ColumnAt(column), table->ItemAt(row));
        });
        driver::PressKey('a', B_COMMAND_KEY);
        driver::Type(text);
    }

    /// Leaves the edit open, as `Edit` does.
    void Add(const std::string& text) const {
        m_preferences.Click("add_button");
        driver::Type(text);
    }

    void Remove(int32 row) const {
        Select(row);
        m_preferences.Click("remove_button");
    }

private:
    const ShownPreferences& m_preferences;
};
