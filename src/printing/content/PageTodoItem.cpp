#include "printing/content/PageTodoItem.h"

#include "platform/interface/menus/BMenu.h"

#include <cstdio>

namespace {

constexpr char kKey[] = "page_todo_show_complete";
constexpr char kLabel[] = "Show Completed";

} // namespace

void PageTodoItem::Archive(BMessage& archive) const {
    PageNotesItem::Archive(archive);
    archive.AddBool(kKey, m_showCompleted);
}

void PageTodoItem::Restore(const BMessage& archive) {
    PageNotesItem::Restore(archive);
    m_showCompleted = archive.FindBool(kKey);
}

void PageTodoItem::AddPropertyItems(BMenu* menu) const {
    PageNotesItem::AddPropertyItems(menu);
    AddToggle(menu, kLabel, m_showCompleted);
}

bool PageTodoItem::CheckPropertyItems(BMenuItem* chosen) {
    PageNotesItem::CheckPropertyItems(chosen);
    Toggle(chosen, kLabel, m_showCompleted);
    return false;
}

void PageTodoItem::PrintToStream() const {
    fprintf(stderr, "PageTodoItem %d\n", ShowRuledLines());
}
