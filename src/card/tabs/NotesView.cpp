/*
 * Edits a card's notes in a table beside a text pane. SetTo copies the caller's notes into the
 * view's own list and makes a row for each, SetFrom copies them back, and edits in between touch
 * the copies alone. m_shownRow is the row whose text is in the pane: ItemSelected writes its cells
 * and text into its note before it loads the newly selected one, so it has to run after a change
 * of selection and before the notes are handed out. Rows point at notes, so a row must go before
 * its note.
 */
#include "card/tabs/NotesView.h"

#include "card/tabs/TabParts.h"
#include "model/settings/formats/SharedDateData.h"
#include "model/settings/formats/SharedTimeData.h"
#include "model/settings/lists/ListSettings.h"
#include "model/store/ContactData.h"
#include "platform/interface/Theme.h"
#include "platform/interface/controls/BControl.h"
#include "toolkit/table/TableDateColumn.h"
#include "toolkit/table/TableListColumn.h"
#include "toolkit/widgets/entries/LibTextView.h"
#include "toolkit/widgets/lists/LibScrollView.h"

#include <utility>

namespace {

constexpr char kDateColumn[] = "notes_date";
constexpr char kTypeColumn[] = "notes_type";
constexpr char kSubjectColumn[] = "notes_subject";
constexpr float kContentTop = 28;

// Imported notes all have uid 0, so a row knows its note by address.
pimNote& NoteOf(const TableListItem& row) {
    return *static_cast<pimNote*>(row.UserData());
}

// Assigning the list would give every note a new time of creation.
void CopyNotes(const pimNoteList& from, pimNoteList& to) {
    // The target is emptied first, so the two lists must not be the same one.
    to.Clear();
    to.SetNextUid(from.LastUid());
    for (const pimNote* note : from)
        to.Insert(new pimNote(*note));
}

} // namespace

NotesView::NotesView(const FormatContext& context, BRect frame, const char* name,
                     uint32 selectCommand, uint32 addCommand, uint32 removeCommand,
                     uint32 dateCommand, uint32 timeCommand, uint32 focusCommand)
    : LibTabChildView(frame, name, 0, 0, 8, 8), m_context(context), m_selectCommand(selectCommand),
      m_addCommand(addCommand), m_removeCommand(removeCommand), m_dateCommand(dateCommand),
      m_timeCommand(timeCommand) {
    SetViewColor(theme::kPanel);
    // The text pane is placed by the frame of the list, and the buttons by both, which fixes this
    // order. ItemSelected comes last because it uses the table, the text view and the remove
    // button.
    AddList();
    const BRect pane = AddTextPane(focusCommand);

    const BView* add = AddTabButton(*this, {m_list->Container()->Frame().left, 1},
                                    {"add_button", "QF:ADD_IMAGE", "Add Note", addCommand});
    m_removeButton =
        AddTabButton(*this, {add->Frame().right + 2, 1},
                     {"remove_button", "QF:REMOVE_IMAGE", "Remove Note", removeCommand});
    const BView* date = AddTabButton(
        *this, {pane.left + 2, 1},
        {"date_button", "QF:DATE_STAMP_IMAGE", "Place current date stamp in notes", dateCommand});
    AddTabButton(
        *this, {date->Frame().right + 2, 1},
        {"time_button", "QF:TIME_STAMP_IMAGE", "Place current time stamp in notes", timeCommand});
    ItemSelected();
}

void NotesView::AddList() {
    constexpr uint32 kFlags = TABLE_COLUMN_SORTABLE | TABLE_COLUMN_TRUNCATED_LABEL;
    LibScrollView* container = nullptr;
    m_list = new TabTable(BRect(2, kContentTop, 252, Bounds().bottom - 17), &container,
                          "notes_list", B_FOLLOW_LEFT | B_FOLLOW_TOP_BOTTOM);
    m_list->SetSelectionMessage(new BMessage(m_selectCommand));

    const ContactData lock;
    m_typeColumn =
        new TableListColumn(kTypeColumn, "Type", 75, kFlags, 60, &m_context.noteKinds.Strings());
    m_list->AddColumn(
        new TableDateColumn(kDateColumn, "Date", 75, kFlags | TABLE_COLUMN_NOT_EDITABLE, 50));
    m_list->AddColumn(m_typeColumn);
    m_list->AddColumn(
        new TableColumn(kSubjectColumn, "Subject", 97, kFlags | TABLE_COLUMN_NOT_HIDEABLE, 50));
    AddChild(container);
}

BRect NotesView::AddTextPane(uint32 focusCommand) {
    const BRect list = m_list->Container()->Frame();
    m_text =
        new LibTextView(BRect(list.right + 5, kContentTop, Bounds().right - 17, list.bottom - 2),
                        "notes", 0, focusCommand);
    m_text->SetFontSize(kTabFontSize);
    auto* scrollView =
        new BScrollView("notes_scroll", m_text, B_FOLLOW_ALL_SIDES, 0, false, true, B_FANCY_BORDER);
    AddChild(scrollView);
    return scrollView->Frame();
}

void NotesView::AttachedToWindow() {
    // Copied once under the lock. Later formatting then needs neither the lock nor the shared
    // settings, and a second attachment to a window keeps the first copies.
    if (!m_formatsCopied) {
        const ContactData lock;
        m_dateFormat = m_context.date.Format();
        m_timeFormat = m_context.time.Format();
        m_formatsCopied = true;
    }
    LibTabChildView::AttachedToWindow();
}

void NotesView::SetTo(const pimNoteList& notes) {
    MakeEmpty();
    CopyNotes(notes, m_notes);
    for (pimNote* note : m_notes)
        AddNote(note);
}

void NotesView::SetFrom(pimNoteList& notes) {
    // Ends the edit and the selection, then lets ItemSelected write the shown note back; otherwise
    // the text typed last would be missing from the copy.
    m_list->ClearCurrentEdit(true);
    m_list->DeselectAll();
    ItemSelected();
    CopyNotes(m_notes, notes);
}

void NotesView::MakeEmpty() {
    // Cleared first: the row is about to go, and ItemSelected below would otherwise write back
    // through it.
    m_shownRow = nullptr;
    m_list->Clear();
    m_notes.Clear();
    m_notes.SetNextUid(0);
    ItemSelected();
}

void NotesView::UpdateNoteTypes(const LibStringList& types) {
    // Given the column's own list, MakeEmpty would empty the source before it is copied.
    if (&types == &m_typeColumn->Choices())
        return;
    m_typeColumn->MakeEmpty();
    for (const LibString* type : types)
        m_typeColumn->AddItem(*type);
}

TableListItem* NotesView::AddNote(pimNote* note) {
    auto* row =
        new TableListItem(static_cast<int32>(note->Uid()), m_list, 0, false, false, kTabRowHeight);
    row->SetUserData(note);
    row->SetDate(kDateColumn, note->LastModified(), m_dateFormat);
    row->SetString(kTypeColumn, note->Type());
    row->SetString(kSubjectColumn, note->Subject());
    m_list->AddItem(row);
    return row;
}

void NotesView::ItemSelected() {
    TableListItem* row = m_list->SelectedRow();
    // When the selection has moved on, an edit in the row that was shown ends first, so that
    // WriteBack reads its final cells.
    if (row != m_shownRow && m_list->EditItem() == m_shownRow)
        m_list->ClearCurrentEdit(true);
    WriteBack();

    // Selecting the shown row again leaves the pane alone.
    if (!row || row != m_shownRow)
        m_text->SetText(row ? NoteOf(*row).Text().String() : "");
    m_shownRow = row;
    m_removeButton->SetEnabled(row != nullptr);
}

void NotesView::WriteBack() {
    if (!m_shownRow)
        return;
    pimNote& note = NoteOf(*m_shownRow);
    const char* subject = m_shownRow->CellAt(kSubjectColumn).FindString();
    const char* type = m_shownRow->CellAt(kTypeColumn).FindString();
    // An unchanged note keeps its modification time, so merely selecting it does not restamp it.
    if (note.Subject() == subject && note.Type() == type && note.Text() == m_text->Text())
        return;

    note.SetSubject(subject);
    note.SetType(type);
    note.SetText(m_text->Text());
    note.SetLastModified(LibDateTime());
    m_shownRow->SetDate(kDateColumn, note.LastModified(), m_dateFormat);
    m_list->InvalidateItem(m_list->IndexOf(m_shownRow));
}

void NotesView::NewNote() {
    pimNote* note = m_notes.Create();
    note->SetType("Message");
    TableListItem* row = AddNote(note);
    m_list->Select(m_list->IndexOf(row));
    m_list->ScrollToSelection();
    // Run before the cell edit opens. A selection message that arrives later then finds the row
    // already shown, and does not end the edit.
    ItemSelected();
    m_list->EditCell(kSubjectColumn, row);
}

void NotesView::RemoveNote() {
    // Brings m_shownRow in line with the selection before it is used.
    ItemSelected();
    if (!m_shownRow)
        return;
    const pimNote* doomed = &NoteOf(*m_shownRow);
    // std::exchange clears the member before DeleteItem runs, so a WriteBack from here on does not
    // reach the deleted row.
    m_list->DeleteItem(std::exchange(m_shownRow, nullptr));

    // The position is counted in m_notes, as sorting can give the table another order, and found
    // by address, as uids can repeat. For the third note the index ends at 2.
    int32 index = 0;
    for (const pimNote* note : m_notes) {
        if (note == doomed)
            break;
        ++index;
    }
    m_notes.Remove(index);
    ItemSelected();
}

// The newline makes whatever follows the stamp begin on a line of its own.
void NotesView::InsertStamp(LibString stamp) {
    stamp += '\n';
    m_text->InsertAtCurrent(stamp);
}

void NotesView::MessageReceived(BMessage* message) {
    const uint32 command = message->what;
    if (command == m_selectCommand)
        ItemSelected();
    else if (command == m_addCommand)
        NewNote();
    else if (command == m_removeCommand)
        RemoveNote();
    else if (command == m_dateCommand)
        InsertStamp(m_dateFormat.Format(LibDate()));
    else if (command == m_timeCommand)
        InsertStamp(m_timeFormat.Format(LibTime()));
    else
        LibTabChildView::MessageReceived(message);
}
