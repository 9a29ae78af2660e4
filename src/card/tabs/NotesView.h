#pragma once

#include "card/tabs/TabCommands.h"
#include "foundation/time/LibLocaleDate.h"
#include "foundation/time/LibLocaleTime.h"
#include "model/context/FormatContext.h"
#include "model/records/pimNoteList.h"
#include "toolkit/widgets/panes/LibTabChildView.h"

class BControl;
class LibStringList;
class LibTextView;
class TableListColumn;
class TableListItem;
class TabTable;

/// The card's notes tab: a list of notes beside the text of the selected one. It works on a copy,
/// which takes the edits when the selection moves and in `SetFrom`.
class NotesView : public LibTabChildView {
public:
    /// Offers the kinds of note of `context`, and stamps in its formats.
    NotesView(const FormatContext& context, BRect frame, const char* name, uint32 selectCommand,
              uint32 addCommand, uint32 removeCommand, uint32 dateCommand, uint32 timeCommand,
              uint32 focusCommand);

    /// Replaces the notes.
    void SetTo(const pimNoteList& notes);
    /// Fills the list, and leaves no note selected.
    void SetFrom(pimNoteList& notes);
    /// Also ends a running edit.
    void MakeEmpty();

    /// Rows keep the date text that they show.
    void SetDateFormat(const LibLocaleDate& format) { m_dateFormat = format; }
    void SetTimeFormat(const LibLocaleTime& format) { m_timeFormat = format; }
    /// The caller holds the store lock.
    void UpdateNoteTypes(const LibStringList& types);

    /// Appends a row for a note of the working copy.
    TableListItem* AddNote(pimNote* note);
    void ItemSelected();

    void AttachedToWindow() override;
    void MessageReceived(BMessage* message) override;

private:
    void AddList();
    BRect AddTextPane(uint32 focusCommand);
    void WriteBack();
    void NewNote();
    void RemoveNote();
    void InsertStamp(LibString stamp);

    const FormatContext m_context;
    pimNoteList m_notes;
    LibLocaleDate m_dateFormat;
    LibLocaleTime m_timeFormat;
    bool m_formatsCopied = false;
    /// The row whose text the pane shows. Its index would not survive a sort.
    TableListItem* m_shownRow = nullptr;

    uint32 m_selectCommand;
    uint32 m_addCommand;
    uint32 m_removeCommand;
    uint32 m_dateCommand;
    uint32 m_timeCommand;

    TabTable* m_list = nullptr;
    TableListColumn* m_typeColumn = nullptr;
    BControl* m_removeButton = nullptr;
    LibTextView* m_text = nullptr;
};
