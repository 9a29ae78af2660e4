#include "printing/content/PageNotesItem.h"

#include "platform/interface/menus/BMenu.h"

#include <cstdio>

namespace {

constexpr char kKey[] = "page_note_show_lines";
constexpr char kLabel[] = "Show Ruled Lines";

} // namespace

void PageNotesItem::Archive(BMessage& archive) const {
    PageContentItem::Archive(archive);
    archive.AddBool(kKey, m_showLines);
}

void PageNotesItem::Restore(const BMessage& archive) {
    PageContentItem::Restore(archive);
    m_showLines = archive.FindBool(kKey);
}

void PageNotesItem::AddPropertyItems(BMenu* menu) const {
    menu->AddSeparatorItem();
    AddToggle(menu, kLabel, m_showLines);
}

bool PageNotesItem::CheckPropertyItems(BMenuItem* chosen) {
    Toggle(chosen, kLabel, m_showLines);
    return false;
}

void PageNotesItem::PrintToStream() const {
    fprintf(stderr, "PageNotesItem show lines %d\n", m_showLines);
}
