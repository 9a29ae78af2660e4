/*
 * Edits the default values of new events, one entry per event type, in a copy of the settings'
 * list. The controls show the entry at m_shownIndex; when another type is chosen or the panel is
 * saved, KeepShownEntry() first writes them back into it. Menu choices make the panel dirty at
 * once, while edits of the start time, duration and notice go through FinishEdit(). Messages not
 * known here are handed to the reminder view. When the priority, category or time panel has been
 * saved, the matching controls are rebuilt without loading the entry again.
 */
#include "preferences/calendar/PrefEventView.h"

#include "calendar/editor/EventRemindView.h"
#include "model/settings/calendar/SharedPriorityData.h"
#include "model/settings/formats/SharedTimeData.h"
#include "model/settings/lists/ListSettings.h"
#include "platform/interface/controls/BCheckBox.h"
#include "preferences/AccessMenu.h"
#include "toolkit/entry/LibEditFrame.h"
#include "toolkit/entry/LibEditTime.h"
#include "toolkit/entry/LibEditTimer.h"
#include "toolkit/shell/LibLayout.h"
#include "toolkit/widgets/colours/LibColorButton.h"
#include "toolkit/widgets/entries/LibDurationEntry.h"

#include <cinttypes>

namespace {

constexpr uint32 kTypeChosen = 'petc';
constexpr uint32 kColorChanged = 'pclc';
constexpr uint32 kAccessChosen = 'peac';
constexpr uint32 kUnavailableClicked = 'peuc';
constexpr uint32 kPriorityChosen = 'pepc';
constexpr uint32 kCategoryChosen = 'pecc';
constexpr uint32 kStartTimeEdited = 'pesc';
constexpr uint32 kDurationEdited = 'pedc';
constexpr uint32 kNoticeEdited = 'penc';

constexpr float kLeft = 10;
constexpr float kDivider = 83;

// Stacks a control directly under another, at the common left edge.
BPoint Below(const BView* view) {
    return {kLeft, view->Frame().bottom};
}

void SetShown(LibEditEntry& entry, bool shown) {
    if (shown)
        entry.Show();
    else
        entry.Hide();
}

} // namespace

PrefEventView::PrefEventView(const WindowContext& context, const char* key, const char* label)
    : SettingsPanel(context, context.eventDefaults, key, label) {
    // The times are placed by the bottom of the category menu, so the menus come first.
    // SetDefault() fills the controls of both groups and comes last.
    AddMenus();
    AddTimesAndReminder();
    SetDefault();
}

void PrefEventView::AddMenus() {
    m_type = Adopt(new LibMenuButton({kLeft, 15}, "type", "Type", kDivider, 100));
    // An item's index serves as the index into kAllEventTypes and m_defaults alike, so the order
    // matters.
    for (const pimEventType type : kAllEventTypes)
        m_type->AddItem(NameOfEventType(type), new BMessage(kTypeChosen));
    m_color = Adopt(new LibColorButton({m_type->Frame().right + 3, 17}, "color"));
    m_color->SetChangeCommand(kColorChanged);

    m_access = Adopt(new AccessMenu(Below(m_type), kDivider, 85, kAccessChosen));
    m_unavailable =
        Adopt(new BCheckBox(LibRect(m_color->Frame().left, m_type->Frame().bottom + 5, 100, 15),
                            "unavailable", "Unavailable", new BMessage(kUnavailableClicked)));
    m_priority = Adopt(new LibMenuButton(Below(m_access), "priority", "Priority", kDivider, 100));
    m_category = Adopt(new LibMenuButton(Below(m_priority), "category", "Category", kDivider, 100));
    // As large as the labels of the entries below.
    for (auto* menu :
         std::initializer_list<LibMenuButton*>{m_type, m_access, m_priority, m_category})
        menu->SetLabelFont(be_bold_font);
}

void PrefEventView::AddTimesAndReminder() {
    const float top = m_category->Frame().bottom + 5;
    m_startTime = new LibEditTime(BPoint(kLeft + kDivider + 1, top), "end_time");
    m_startTime->SetEditCommand(kStartTimeEdited);
    const BRect startFrame =
        Adopt(new LibEditFrame(m_startTime, "start_time_frame", "Start Time", kDivider - 1))
            ->Frame();

    m_duration = new LibEditTimer(BPoint(startFrame.right + 75, top), "duration");
    m_duration->SetEditCommand(kDurationEdited);
    Adopt(new LibEditFrame(m_duration, "duration_frame", "Duration", 64));

    m_reminder =
        Adopt(new EventRemindView(LibRect(kLeft, startFrame.bottom + 6, 283, 90), "reminder"));
    m_reminder->SetLabel("Reminder");
    // The notice entry belongs to the reminder view and is found by name. If it is missing or of
    // another class, the rest works, but its edits send no kNoticeEdited.
    if (auto* notice = dynamic_cast<LibDurationEntry*>(m_reminder->FindView("reminder_prior")))
        notice->SetEditCommand(kNoticeEdited);
}

void PrefEventView::MessageReceived(BMessage* message) {
    switch (message->what) {
    case kTypeChosen:
        // Stores the controls in the entry shown so far before showing the chosen one, then falls
        // through to mark the panel dirty.
        TypeSelected(true);
        [[fallthrough]];
    case kColorChanged:
    case kAccessChosen:
    case kUnavailableClicked:
    case kPriorityChosen:
    case kCategoryChosen:
        Dirty(true);
        break;
    case kStartTimeEdited:
    case kDurationEdited:
    case kNoticeEdited:
        FinishEdit();
        break;
    default:
        PassToReminder(message);
    }
}

// The flag is cleared after each message, so that a change makes the panel dirty once and a later
// message that changes nothing does not.
void PrefEventView::PassToReminder(BMessage* message) {
    m_reminder->MessageReceived(message);
    if (m_reminder->HasStateChanged())
        Dirty(true);
    m_reminder->SetStateChange(false);
}

void PrefEventView::DetachedFromWindow() {
    LibColorButton::HideChooser();
}

void PrefEventView::PanelSaved(const char* key) {
    if (Concerns(key, "priority"))
        BuildPriorityMenu();
    if (Concerns(key, "category"))
        BuildCategoryMenu();
    if (Concerns(key, "time")) {
        // Must be asked before the time is reformatted, as that may alter the text. With nothing
        // pending, the new text is noted as the unedited state; a pending edit is left to count as
        // one.
        const bool pending = HasPendingEdit();
        FollowTimeFormat();
        if (!pending)
            NoteContents();
    }
}

void PrefEventView::FollowTimeFormat() {
    LibLocaleTime format;
    {
        // The lock covers just the copying of the format; the controls are updated after its
        // release.
        const ContactData lock;
        format = Context().time.Format();
    }
    format.SetShowSeconds(false);
    LibTime time;
    // Reads the time under the old format before switching, then sets it again so that the text
    // appears in the new one.
    m_startTime->GetTime(time);
    m_startTime->SetTimeLocale(format);
    m_startTime->SetTime(time);
}

bool PrefEventView::Validate() {
    LibColorButton::HideChooser();
    return true;
}

void PrefEventView::FinishEdit() {
    // Leaving an entry rewrites its text, which must not look like a further edit then.
    m_startTime->Validate();
    m_duration->Validate();
    SettingsPanel::FinishEdit();
}

// Joins what the three typed fields hold into one text, so that a change in one of them changes
// the whole. The notice is read through a temporary reminder and leaves the entry alone.
LibString PrefEventView::Contents() const {
    pimReminder reminder;
    m_reminder->SetFrom(reminder);
    return LibString().Formatted("%s\n%s\n%" PRId32, m_startTime->Text(), m_duration->Text(),
                                 reminder.NotifyMinutes());
}

void PrefEventView::BuildPriorityMenu() {
    // Marked again by index, which is also how an entry stores its priority.
    const int32 marked = m_priority->CurrentSelection();
    m_priority->Clear();
    const ContactData lock;
    for (const Priority* priority : Context().priorities.Priorities())
        m_priority->AddItem(priority->Label(), new BMessage(kPriorityChosen));
    m_priority->SetItem(marked);
}

void PrefEventView::BuildCategoryMenu() {
    // Kept by name, as entries store the category's text; a changed order of the list does not
    // shift the mark.
    const LibString marked = m_category->Text();
    const ContactData lock;
    Context().categories.Build(m_category, kCategoryChosen);
    m_category->SetText(marked);
}

void PrefEventView::SetTo(SharedEventDefaultsData& settings) {
    // The menus may still list those of another data file.
    BuildPriorityMenu();
    // Both menus must be complete before TypeSelected() marks the entry's priority and category in
    // them. Restore() already holds the store lock at this point and the two methods take it
    // again, so it has to nest.
    BuildCategoryMenu();
    FollowTimeFormat();
    m_defaults = settings.Defaults();
    // False, because the controls still show the entry from before, and keeping it would overwrite
    // one that was just loaded.
    TypeSelected(false);
}

void PrefEventView::SetFrom(SharedEventDefaultsData& settings) {
    // Entries of the other types were written back when the user left them; the shown one may
    // still differ from its controls.
    KeepShownEntry();
    settings.Defaults() = m_defaults;
}

void PrefEventView::TypeSelected(bool save) {
    if (save)
        KeepShownEntry();
    m_shownIndex = m_type->CurrentSelection();
    pimEventDefault* entry = m_defaults.Get(m_shownIndex);
    if (!entry)
        return;
    // An entry without a type gets the one at its own position, which the choice of visible fields
    // below depends on.
    if (entry->Type() == 0)
        entry->SetType(kAllEventTypes[m_shownIndex]);
    ShowEntry(*entry);

    // Appointments and calls show start time and duration, launches the start time alone, and the
    // other types neither. Hidden fields still hold the entry's values, and KeepShownEntry()
    // writes them back too.
    const bool lasts = entry->Type() == kEventAppointment || entry->Type() == kEventCall;
    SetShown(*m_startTime, lasts || entry->Type() == kEventLaunch);
    SetShown(*m_duration, lasts);
}

void PrefEventView::ShowEntry(const pimEventDefault& entry) {
    m_access->SetAccess(entry.Access());
    m_color->SetColor(entry.Color());
    m_unavailable->SetValue(entry.IsUnavailable());
    m_priority->SetItem(entry.Priority());
    m_category->SetText(entry.Category());
    m_startTime->SetTime(entry.DefaultStartTime());
    // AddMinutes() adds to what the timer holds: without the reset, 90 minutes after an entry of
    // 60 would show as 150.
    m_duration->SetTimer(0, 0);
    m_duration->AddMinutes(entry.Duration());
    m_reminder->SetTo(entry.Reminder());
    // Comes after the fields are filled, so that the loaded values count as the unedited state.
    NoteContents();
}

void PrefEventView::KeepShownEntry() {
    pimEventDefault* entry = m_defaults.Get(m_shownIndex);
    // Without an entry at the index there is nowhere to store the controls, and they are left
    // alone.
    if (!entry)
        return;
    entry->SetAccess(m_access->Access());
    entry->SetColor(m_color->Color());
    entry->SetUnavailable(m_unavailable->Value() == B_CONTROL_ON);
    entry->SetPriority(m_priority->CurrentSelection());
    entry->SetCategory(m_category->Text());
    LibTime start;
    m_startTime->GetTime(start);
    entry->SetDefaultStartTime(start);
    // The minutes are those of the last validation, not of what has been typed since.
    m_duration->Validate();
    entry->SetDuration(m_duration->GetMinutes());
    // Fills the entry's own reminder in place, not a copy as in Contents().
    m_reminder->SetFrom(entry->Reminder());
}
