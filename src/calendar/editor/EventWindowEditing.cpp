/*
 * Carries an event into the form and back out. NewEvent announces a load, LoadRequest receives it,
 * and Edit fills the controls and then records what they show. On OK, Confirm leads through
 * Validate to Apply, which writes the form over a copy of the loaded event, posts that and hides
 * the window. The Apply methods for times, status, reminder and files compare with what was loaded
 * and leave untouched parts alone. ShownEvent runs the same steps, so unapplied edits are found by
 * comparing its result with the one recorded at load.
 */
#include "calendar/editor/EventWindow.h"

#include "calendar/editor/EventRemindView.h"
#include "calendar/editor/EventWindowCommands.h"
#include "foundation/files/LibFile.h"
#include "model/Commands.h"
#include "model/settings/lists/ListSettings.h"
#include "model/store/ContactData.h"
#include "platform/app/BApplication.h"
#include "platform/interface/controls/BCheckBox.h"
#include "platform/interface/menus/BMenu.h"
#include "platform/interface/menus/BMenuItem.h"
#include "platform/support/BAutolock.h"
#include "toolkit/entry/LibEditDate.h"
#include "toolkit/entry/LibEditListEntry.h"
#include "toolkit/entry/LibEditTime.h"
#include "toolkit/files/LibAttachmentList.h"
#include "toolkit/shell/MessageBoxes.h"
#include "toolkit/widgets/entries/LibTextView.h"
#include "toolkit/widgets/labels/DateTimeView.h"
#include "toolkit/widgets/menus/LibMenuButton.h"

#include <algorithm>

namespace {

/// A value that is not in the menu leaves it blank, and not on the last event's choice.
void MarkOnly(LibMenuButton* menu, int32 index) {
    if (BMenuItem* marked = menu->MenuField()->Menu()->FindMarked())
        marked->SetMarked(false);
    menu->SetItem(index);
}

void MarkOnly(LibMenuButton* menu, const LibString& label) {
    MarkOnly(menu, menu->IndexOf(label));
}

} // namespace

void EventWindow::NewEvent() {
    const BAutolock lock(this);
    ++m_loadsToCome;
    // A field that was left half edited reports it now, before the next event is loaded.
    m_title->MakeFocus();
    const LibDateTime now;
    m_created->SetTo(now);
    m_modified->SetTo(now);
}

void EventWindow::LoadRequest(const BMessage& request) {
    // Counted down even if the request holds no event, or HasUnappliedEdits would go on waiting
    // for it. The floor of 0 covers a request that NewEvent did not announce.
    m_loadsToCome = std::max(m_loadsToCome - 1, 0);
    if (BMessage data; request.FindMessage("data", &data) == B_OK)
        Edit(data);
}

void EventWindow::Edit(const BMessage& data) {
    const pimEvent event(data);
    m_loaded = event;
    // The creation stamp is set apart from the assignment, because LoadForm shows it and Apply
    // sends it on.
    m_loaded.SetCreated(event.Created());
    m_occurrence = 0;
    // The occurrence tells whose status a repeating event shows and changes. A day that gives a
    // negative index falls back to the first, 0.
    if (int32 day = 0; event.HasRepeat() && data.FindInt32("occdate", &day) == B_OK)
        m_occurrence = std::max(event.Occurance(LibDate(day)), 0);

    LoadForm();
    LoadAttendees();
    LoadRepeat();
    m_remind->SetTo(m_loaded.Reminder());
    LoadFiles();
    // Treated as a change of the end time, so that an end before the start is moved and the start
    // stays. It also fills in the duration.
    UpdateDateTime(MSG_EVENT_END_TIME);
    TypeSelected();
    CycleSelected();

    // Recorded after every adjustment above, so that what the form itself altered does not pass
    // for the user's change. ShownEvent comes last because ApplyForm compares with the three
    // records before it.
    m_loadedTimes = ShownTimes();
    m_loadedRepeat = ShownRepeat();
    m_remind->SetFrom(m_loadedReminder);
    m_loadedEvent = ShownEvent();

    m_title->MakeFocus();
    m_title->SelectAll();
}

void EventWindow::LoadForm() {
    m_created->SetTo(m_loaded.Created());
    m_modified->SetTo(m_loaded.LastModified());
    m_title->SetText(m_loaded.Title());
    m_location->SetText(m_loaded.Location());
    m_notes->SetText(m_loaded.Description());
    m_unavailable->SetValue(m_loaded.IsUnavailable());

    // Needs m_occurrence, which Edit sets beforehand.
    MarkOnly(m_status, m_loaded.StatusName(m_occurrence));
    MarkOnly(m_type, m_loaded.TypeName());
    ShowCategory(m_loaded.Category());
    MarkOnly(m_priority, m_loaded.Priority());
    MarkOnly(m_access, m_loaded.AccessName());

    m_startDate->SetDate(m_loaded.StartDate());
    m_startTime->SetTime(m_loaded.StartTime());
    m_endDate->SetDate(m_loaded.EndDate());
    m_endTime->SetTime(m_loaded.EndTime());
}

void EventWindow::LoadFiles() {
    m_files->SetAttachments(m_loaded.Files());
    m_loadedFiles.Clear();
    // Read back from the control and not copied from the event, so that ApplyFiles compares like
    // with like.
    m_files->GetAttachments(m_loadedFiles);
    m_missingFiles.Clear();
    for (const LibString* path : m_loaded.Files()) {
        // Set aside here, so that ApplyFiles can put these paths back when the user changes the
        // list.
        if (!LibExists(*path))
            m_missingFiles.Add(*path);
    }
}

void EventWindow::Confirm() {
    // A second Enter that was queued behind the first would store a new event twice.
    if (IsHidden())
        return;

    // A click on OK leaves the focus where it is, so a typed duration or date has not taken effect
    // yet. Leaving the field posts its command, which the second OK then follows.
    if (BView* focus = CurrentFocus(); focus != m_title && dynamic_cast<LibEditEntry*>(focus)) {
        // Once the title has the focus, the repeated OK passes the test above and goes on to
        // Validate, so it is posted once.
        m_title->MakeFocus();
        PostMessage(MSG_EVENT_OK);
    } else if (Validate()) {
        Apply();
    }
}

// Writes the trimmed title back, as ApplyForm reads it from the field: "  Lunch " is stored as
// "Lunch", and a title of spaces alone is refused.
bool EventWindow::Validate() {
    LibString title = m_title->Text();
    title.StripLeadingSpaces();
    title.StripTrailingSpaces();
    m_title->SetText(title);
    if (title.IsEmpty()) {
        m_title->MakeFocus();
        LibInfoNoWait("Please enter a title");
        return false;
    }

    if (ShownTimes().type == NameOfEventType(kEventLaunch) && m_files->CountAttachments() == 0) {
        LibInfoNoWait("Launch event type requires at least one file to be attached to the event.  "
                      "Please attach at least one file before preceeding.");
        return false;
    }
    return true;
}

void EventWindow::Apply() {
    // Starts from the loaded event, so that whatever the form has no control for is kept.
    pimEvent event(m_loaded);
    ApplyForm(event);
    const LibDateTime now;
    event.SetCreated(IsNew() ? now : m_loaded.Created());
    event.SetLastModified(now);

    BMessage archive;
    event.Archive(archive);
    BMessage applied(MSG_EVENT_APPLIED);
    applied.AddMessage("events", &archive);
    applied.AddBool("from_editor", true);
    m_target.SendMessage(&applied, this);

    if (!event.Location().IsEmpty()) {
        const ContactData lock;
        m_context.locations.Add(event.Location(), true);
    }
    // Hides the window without MSG_EVENT_EDIT_DONE, since the event has been sent.
    Cancel(false);
}

void EventWindow::ApplyForm(pimEvent& event) const {
    event.SetTitle(m_title->Text());
    event.SetLocation(m_location->Text());
    event.SetDescription(m_notes->Text());
    event.SetUnavailable(m_unavailable->Value());
    event.SetCategory(m_category->Text());
    event.SetAccess(m_access->Text());
    // With no priority marked, the event keeps the one it was loaded with.
    if (m_priority->CurrentSelection() >= 0)
        event.SetPriority(m_priority->CurrentSelection());
    ApplyTimes(event);
    ApplyAttendees(event);
    ApplyRepeat(event);
    // Must follow ApplyRepeat, because ApplyStatus asks the event whether it repeats under its new
    // rule.
    ApplyStatus(event);
    ApplyReminder(event);
    ApplyFiles(event);
}

std::string EventWindow::ShownEvent() const {
    pimEvent shown(m_loaded);
    ApplyForm(shown);
    return shown.FlattenedWithoutMoments();
}

bool EventWindow::HasUnappliedEdits(LibString& question) {
    const BAutolock lock(this);
    // The cheap tests come first; ShownEvent builds and flattens a whole event.
    if (IsHidden() || m_loadsToCome > 0 || ShownEvent() == m_loadedEvent)
        return false;
    // Brings the window forward, so that the user sees which event the question is about.
    Activate();
    LibString title = m_title->Text();
    title.StripLeadingSpaces();
    title.StripTrailingSpaces();
    if (title.IsEmpty())
        question = "Do you wish to save the changes to the event?";
    else
        question.Formatted("Do you wish to save the changes to '%s'?", title.String());
    return true;
}

// False means that Validate refused the form; the window then stays open with the edits in it.
bool EventWindow::ApplyEdits() {
    const BAutolock lock(this);
    if (!Validate())
        return false;
    Apply();
    return true;
}

void EventWindow::ApplyTimes(pimEvent& event) const {
    const TimeFields shown = ShownTimes();
    // A start loaded as 09:30:45 shows without its seconds; leaving here keeps them unless the
    // type, a time or the repeat was changed.
    if (!IsNew() && shown == m_loadedTimes && ShownRepeat() == m_loadedRepeat)
        return;

    event.SetType(shown.type.String());
    // The second argument is the number of days from start to end: the 3rd to the 5th gives 2.
    event.SetDate(shown.start.Date(), shown.end.Date() - shown.start.Date());
    event.SetStartTime(shown.start.Time());
    // The hidden end time must not pull a launch forward.
    event.SetEndTime(event.Type() == kEventLaunch ? shown.start.Time() : shown.end.Time());
}

// A repeating event has a status for each occurrence, and just the edited one is set. An event
// that no longer repeats has its statuses cut to a single one, even if the shown status is
// unchanged.
void EventWindow::ApplyStatus(pimEvent& event) const {
    const bool changed = m_loaded.StatusName(m_occurrence) != m_status->Text();
    if (event.HasRepeat()) {
        if (changed)
            event.SetStatus(m_status->Text(), m_occurrence);
    } else if (changed || m_loaded.HasRepeat()) {
        event.Statuses().Clear();
        event.Statuses().Expand(1);
        event.SetStatus(m_status->Text());
    }
}

void EventWindow::ApplyReminder(pimEvent& event) const {
    pimReminder shown;
    // Read into a separate reminder first, since the loaded record was made from the controls in
    // the same way.
    m_remind->SetFrom(shown);
    if (IsNew() || shown != m_loadedReminder)
        m_remind->SetFrom(event.Reminder());
}

void EventWindow::ApplyFiles(pimEvent& event) const {
    LibStringList shown;
    m_files->GetAttachments(shown);
    // The lists hold pointers, so the texts they point to are compared.
    const auto same = [](const LibString* a, const LibString* b) { return *a == *b; };
    if (std::equal(shown.begin(), shown.end(), m_loadedFiles.begin(), m_loadedFiles.end(), same))
        return;

    // A changed list would otherwise lose the files that were absent at load. They go to the end:
    // "a" shown and "b" missing give "a", "b".
    for (const LibString* path : m_missingFiles)
        shown.Add(*path);
    event.Files() = shown;
}

// As quitting does, Escape asks before it lets typed changes go. Save applies, which hides.
void EventWindow::CancelAfterAsking() {
    const EditsSettled settled = SettleUnappliedEdits(*this);
    if (settled == EditsSettled::kNone || settled == EditsSettled::kDiscarded)
        Cancel(true);
}

void EventWindow::Cancel(bool notify) {
    // Closes what InfoContact and AddContact may have opened, on the way out through Apply as
    // well.
    be_app->PostMessage(MSG_HIDE_CONTACT_INFO);
    PostToFinder(MSG_QUICK_CONTACT_CLOSE);
    if (notify)
        be_app->PostMessage(MSG_EVENT_EDIT_DONE);
    Hide();
}
