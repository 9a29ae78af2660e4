/*
 * Puts a check box into each row of the notes view and fills the rows with to-dos from the event
 * list. The place in that list is the shared g_todo_index, so each Draw goes on where the last one
 * stopped.
 */
#include "printing/pages/PagePrintTodo.h"

#include "model/settings/recordlists/SharedEventList.h"
#include "model/store/ContactData.h"
#include "printing/content/PageTodoItem.h"
#include "printing/pages/PrintRun.h"

PagePrintTodo::PagePrintTodo(const WindowContext& context, BRect frame, const PageTodoItem* item,
                             const BFont& titleFont, const BFont& fieldsFont)
    : PagePrintNotes(context, frame, "To Do", item, titleFont, fieldsFont),
      m_showCompleted(item->ShowCompleted()) {}

void PagePrintTodo::Draw(BRect update) {
    // This comes first because it leaves the fields font set, in which the titles below are
    // measured and drawn.
    PagePrintNotes::Draw(update);

    const ContactData lock;
    for (int32 index = 0; index < CountRows(); ++index) {
        const BRect row = RowRect(index);
        const BRect box = BRect(0, row.top, row.Height(), row.bottom).InsetByCopy(2, 2);
        const pimEvent* todo = TakeNextTodo();
        DrawCheckBox(box, todo && todo->Status() == kStatusCompleted);
        if (todo) {
            DrawString(todo->Title(), box.right + 3, row.right,
                       row.bottom - BaseOffset(kRowPadding / 2), B_ALIGN_LEFT);
        }
    }
}

// Each index costs one step, because the calendars of a page leave the list's cursor alone.
const pimEvent* PagePrintTodo::TakeNextTodo() const {
    while (const pimEvent* event = Context().events.Get(g_todo_index)) {
        // Moved before the test, so that a skipped event is not met again: with an appointment at
        // 4, a deleted to-do at 5 and an open one at 6, a call that starts at 4 returns 6 and
        // leaves 7.
        ++g_todo_index;
        if (event->Type() == kEventToDo && !event->IsDeleted() &&
            (m_showCompleted || event->Status() != kStatusCompleted))
            return event;
    }
    return nullptr;
}
