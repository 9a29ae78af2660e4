/*
 * Stores a column's saved state as one value in each of several parallel arrays, and reads it back
 * by its position in them.
 */
#include "toolkit/table/TableColumnLayout.h"

#include <cinttypes>
#include <cstdio>

#include "platform/app/BMessage.h"

// Each field is added unconditionally, even when empty or default. Skipping one would shift the
// values of the columns archived after it onto the wrong entries.
void TableColumnLayout::Archive(BMessage& message) const {
    message.AddInt32("index", m_index);
    message.AddInt32("sort", m_sort);
    message.AddString("name", Name());
    message.AddString("label", Label());
    message.AddString("format", Format());
    message.AddBool("focus", m_focus);
    message.AddFloat("width", m_width);
    message.AddInt32("flags", m_flags);
    message.AddBool("shown", m_shown);
}

// The names and types must match those in Archive. The third column archived is read back with
// position 2.
void TableColumnLayout::Restore(const BMessage& message, int32 position) {
    message.FindInt32("index", position, &m_index);
    message.FindInt32("sort", position, &m_sort);
    m_name = message.FindString("name", position);
    m_label = message.FindString("label", position);
    m_format = message.FindString("format", position);
    message.FindBool("focus", position, &m_focus);
    message.FindFloat("width", position, &m_width);
    message.FindInt32("flags", position, &m_flags);
    message.FindBool("shown", position, &m_shown);
}

void TableColumnLayout::PrintToStream() const {
    std::fprintf(stderr, "\tname (%s), width %.2f, focus %d, flags %" PRId32 ", show %d\n", Name(),
                 m_width, m_focus, m_flags, m_shown);
}
