#pragma once

#include "preferences/PrefTableView.h"

class LibStringList;

/// A table panel with one column of text, which is named and labelled as the panel is.
class PrefListView : public PrefTableView {
public:
    PrefListView(const char* key, const char* label, bool atLeastOneRow, int tableBottom,
                 bool ordered);

    void SetTo(const LibStringList& strings);
    void SetFrom(LibStringList& strings);

protected:
    TableListItem* AppendText(int32 uid, const char* text);
    static const char* TextOf(const TableListItem* row);
};
