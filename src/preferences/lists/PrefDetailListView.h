#pragma once

#include "preferences/lists/PrefListView.h"
#include "toolkit/table/TableListItem.h"

class LibTextView;

/// A list panel with an editor below it for a longer text, which belongs to the selected row.
class PrefDetailListView : public PrefListView {
public:
    struct Editor {
        const char* labelName;
        const char* label;
        const char* name;
        float height;
        float fontSize;
        uint32 modifiedCommand;
    };

    PrefDetailListView(const char* key, const char* label, bool atLeastOneRow, int tableBottom,
                       const Editor& editor);

    void MessageReceived(BMessage* message) override;
    void FinishEdit() override;
    bool AboutToRemoveItem() override;

    /// Gives the editor's contents to the row that they are of, and shows the selected row's.
    void Selected();

protected:
    /// The details travel with the row, so that no sort or removal can part them.
    struct Row : TableListItem {
        using TableListItem::TableListItem;

        LibString text;
        bool flag = false;
    };

    virtual void ReadEditor(Row& row) const;
    /// Null empties and disables the editor.
    virtual void ShowInEditor(const Row* row);

    void RemoveAllRows();
    Row* AppendDetails(int32 uid, const char* name, const char* text);
    Row* RowAt(int32 index) const;
    LibTextView* TextView() const { return m_textView; }

private:
    TableListItem* NewRow(int32 uid) final;

    LibTextView* m_textView;
    uint32 m_modifiedCommand;
    Row* m_shownRow = nullptr;
};
