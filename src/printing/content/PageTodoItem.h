#pragma once

#include "printing/content/PageNotesItem.h"

class PageTodoItem : public PageNotesItem {
public:
    PageTodoItem() : PageNotesItem(kTodo) {}

    bool ShowCompleted() const { return m_showCompleted; }

    void Archive(BMessage& archive) const override;
    void Restore(const BMessage& archive) override;
    void AddPropertyItems(BMenu* menu) const override;
    bool CheckPropertyItems(BMenuItem* chosen) override;
    void PrintToStream() const override;

private:
    bool m_showCompleted = false;
};
