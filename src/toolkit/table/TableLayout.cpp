/*
 * Archives a layout's name and its column entries into a single flat message, and rebuilds them
 * from it.
 */
#include "toolkit/table/TableLayout.h"

#include <cinttypes>
#include <cstdio>

#include "platform/app/BMessage.h"

void TableLayout::Archive(BMessage& message) const {
    // The entries append to arrays, so values left from an earlier layout would be read back as
    // extra columns.
    message.MakeEmpty();
    message.AddString("context", Name());
    for (const TableColumnLayout* entry : *this)
        entry->Archive(message);
}

void TableLayout::Restore(const BMessage& message) {
    m_name = message.FindString("context");
    // No count is stored: the length of the "index" array tells how many entries there are.
    for (int32 position = 0; message.HasInt32("index", position); ++position) {
        auto* entry = new TableColumnLayout;
        entry->Restore(message, position);
        Insert(entry);
    }
}

// The name and the entries stay as they are.
void TableLayout::Init() {
    m_uid = 0;
    m_selectColor = kPackedGrey;
    m_horzGridColor = kPackedGrey;
}

void TableLayout::PrintToStream(int depth) const {
    std::fprintf(stderr, "TableLayout (%s) uid %" PRId32 "\n", Name(), m_uid);
    if (depth <= 0)
        return;
    for (const TableColumnLayout* entry : *this)
        entry->PrintToStream();
}
