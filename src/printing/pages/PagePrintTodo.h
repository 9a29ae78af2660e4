#pragma once

#include "printing/pages/PagePrintNotes.h"

class PageTodoItem;

/// A check box in every row, with the to-dos from `g_todo_index` on.
class PagePrintTodo : public PagePrintNotes {
public:
    PagePrintTodo(const WindowContext& context, BRect frame, const PageTodoItem* item,
                  const BFont& titleFont, const BFont& fieldsFont);

    void Draw(BRect update) override;

private:
    /// Null at the end of the list.
    const pimEvent* TakeNextTodo() const;

    bool m_showCompleted;
};
