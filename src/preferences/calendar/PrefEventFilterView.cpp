/*
 * Edits a list of named status filters in a copy, m_filters, which replaces the settings' list
 * when the panel is saved. The status list shows the filter at m_shownIndex, and its ticks go back
 * into that filter just before another is shown or the panel is saved. The menu lists the filters
 * first and then the commands Add, Edit and Remove, so choosing a command moves the mark away from
 * the filter and the handler must put it back. While a name is being entered, an editor with two
 * buttons stands in for the menu, as m_naming records.
 */
#include "preferences/calendar/PrefEventFilterView.h"

#include "platform/interface/controls/BScrollView.h"
#include "platform/interface/controls/BStringView.h"
#include "platform/interface/dialogs/BAlert.h"
#include "platform/interface/lists/BListView.h"
#include "platform/interface/lists/BStringItem.h"
#include "toolkit/entry/LibEditEntry.h"
#include "toolkit/entry/LibEditFrame.h"
#include "toolkit/shell/LibLayout.h"
#include "toolkit/shell/MessageBoxes.h"
#include "toolkit/shell/ShellCommands.h"
#include "toolkit/widgets/buttons/LibPictureButton.h"
#include "toolkit/widgets/menus/LibMenuButton.h"

#include <cstdio>

namespace {

constexpr uint32 kStatusesChanged = 'psti';
constexpr uint32 kFilterChosen = 'pfsl';
constexpr uint32 kAddFilter = 'pfnw';
constexpr uint32 kRenameFilter = 'pfed';
constexpr uint32 kRemoveFilter = 'pfrm';
constexpr uint32 kConfirmName = 'pfcn';
constexpr uint32 kCancelName = 'pfcl';

constexpr int32 kButtonSize = 16;

} // namespace

PrefEventFilterView::PrefEventFilterView(const WindowContext& context, const char* key,
                                         const char* label)
    : SettingsPanel(context, context.eventFilters, key, label),
      m_menu(Adopt(new LibMenuButton({8, 15}, "filter", "Filter", 60, 150))) {
    // The same as the label of the name editor that takes its place.
    m_menu->SetLabelFont(be_bold_font);
    AddStatusList();
    AddNameEditor();
}

PrefEventFilterView::~PrefEventFilterView() {
    // A BListView does not delete its items, so they are freed here, while the list still exists
    // as a child view.
    while (BListItem* item = m_statuses->RemoveItem(int32{0}))
        delete item;
}

void PrefEventFilterView::AddStatusList() {
    Adopt(new BStringView(LibRect(8, 42, 80, 15), "label", "Status:"))->SetFont(be_bold_font);
    m_statuses = new BListView(LibRect(10, 61, 100, 77), "list", B_MULTIPLE_SELECTION_LIST);
    // Update() and SaveCurrent() take a row's index for the index in kAllStatuses, so the list
    // must keep that order.
    for (const pimStatus status : kAllStatuses)
        m_statuses->AddItem(new BStringItem(NameOfStatus(status)));
    m_statuses->SetSelectionMessage(new BMessage(kStatusesChanged));
    AddChild(new BScrollView("scroll", m_statuses, B_FOLLOW_LEFT | B_FOLLOW_TOP, 0, false, true));
}

void PrefEventFilterView::AddNameEditor() {
    m_name = new LibEditEntry(BPoint(70, 20), 150, "filter_name");
    const BRect frame = Adopt(new LibEditFrame(m_name, "frame", "Filter", 60))->Frame();
    // Starts hidden, like both buttons, to agree with the initial Naming::None; SetNaming() acts
    // on changes alone.
    m_name->Hide();

    const auto addButton = [&](float left, const char* name, const char* image, uint32 command,
                               const char* tip) {
        auto* button = Adopt(new LibPictureButton({left, frame.top + 2}, kButtonSize, kButtonSize,
                                                  name, image, command));
        button->AddTip(MSG_SHOW_TIP, tip);
        button->Hide();
        return button;
    };
    m_confirmButton = addButton(frame.right + 3, "check", "QF:CHECK_IMAGE", kConfirmName,
                                "Apply change to filter name");
    m_cancelButton = addButton(m_confirmButton->Frame().right + 2, "cancel", "QF:CANCEL_IMAGE",
                               kCancelName, "Cancel change to filter name");
}

void PrefEventFilterView::MessageReceived(BMessage* message) {
    switch (message->what) {
    // The new ticks stay in the list view for now; SaveCurrent() moves them into the filter.
    case kStatusesChanged:
        return Dirty(true);
    case kFilterChosen:
        return FilterChosen();
    case kAddFilter:
        return EditFilter(Naming::NewFilter);
    case kRenameFilter:
        return EditFilter(Naming::ShownFilter);
    case kRemoveFilter:
        return RemoveFilter();
    case kConfirmName:
        return ConfirmEdit();
    case kCancelName:
        return SetNaming(Naming::None);
    }
}

// Replaces the inherited version, which would load a scratch object through SetTo() and so
// exchange the whole filter list.
void PrefEventFilterView::SetDefault() {
    m_statuses->Select(0, m_statuses->CountItems() - 1);
}

void PrefEventFilterView::SetTo(SharedEventFilterData& settings) {
    // Gives up a name being entered, as it may belong to a filter of the list that is about to be
    // replaced.
    SetNaming(Naming::None);
    m_filters = settings.Filters();
    BuildFilter();
    if (const pimEventFilter* current = settings.Current())
        m_menu->SetItem(m_filters.Position(current));
    // Takes the shown index from the menu, so the current filter has to be marked before.
    Update();
}

void PrefEventFilterView::SetFrom(SharedEventFilterData& settings) {
    // The shown filter's latest ticks exist just in the list view and must reach m_filters before
    // it is copied.
    SaveCurrent();
    settings.Filters() = m_filters;
    // Looks the filter up in the settings' own list, which is why the assignment comes first.
    settings.SetCurrent(settings.Filters().Get(m_shownIndex));
}

// Filters come before the separator and the commands, so that a filter's menu index equals its
// position in m_filters. The old mark is lost with the old items; callers see to the mark and to
// m_shownIndex.
void PrefEventFilterView::BuildFilter() {
    m_menu->Clear();
    for (const pimEventFilter* filter : m_filters)
        m_menu->AddItem(filter->Name(), new BMessage(kFilterChosen));
    m_menu->AddSeparatorItem();
    m_menu->AddItem("Add", new BMessage(kAddFilter));
    m_menu->AddItem("Edit", new BMessage(kRenameFilter));
    m_menu->AddItem("Remove", new BMessage(kRemoveFilter));
}

void PrefEventFilterView::Update() {
    m_shownIndex = m_menu->CurrentSelection();
    // Without a selection message, the changes below do not report kStatusesChanged, which would
    // make the panel dirty merely for showing a filter.
    m_statuses->SetSelectionMessage(nullptr);
    m_statuses->DeselectAll();
    const pimEventFilter* filter = m_filters.Get(m_shownIndex);
    for (int32 index = 0; filter && index < std::ssize(kAllStatuses); ++index) {
        // The second argument extends the selection; without it, each row would deselect the one
        // before. With no filter the loop does not run, and the list stays without ticks.
        if (filter->Shows(kAllStatuses[index]))
            m_statuses->Select(index, true);
    }
    m_statuses->SetSelectionMessage(new BMessage(kStatusesChanged));
}

void PrefEventFilterView::SaveCurrent() {
    pimEventFilter* filter = m_filters.Get(m_shownIndex);
    if (!filter) {
        std::fputs("No last selection of filter\n", stderr);
        return;
    }
    for (int32 index = 0; const pimStatus status : kAllStatuses)
        filter->SetShown(status, m_statuses->IsItemSelected(index++));
}

// m_shownIndex still names the previous filter here. Going from filter 0 to 2, the ticks are first
// stored in 0, then Update() sets the index to 2 and loads its ticks. The other order would lose
// the changes to 0.
void PrefEventFilterView::FilterChosen() {
    SaveCurrent();
    Update();
}

void PrefEventFilterView::EditFilter(Naming naming) {
    // Choosing the command has marked it in the filter's place.
    m_menu->SetItem(m_shownIndex);
    const pimEventFilter* renamed =
        naming == Naming::ShownFilter ? m_filters.Get(m_shownIndex) : nullptr;
    // With no filter to rename, Edit acts like Add and starts with an empty name.
    SetNaming(renamed ? Naming::ShownFilter : Naming::NewFilter);
    m_name->SetText(renamed ? renamed->Name().String() : "");
    m_name->MakeFocus(true);
    m_name->SelectAll();
}

void PrefEventFilterView::ConfirmEdit() {
    if (m_naming == Naming::None)
        return;
    LibString name = m_name->Text();
    name.StripLeadingSpaces();
    name.StripTrailingSpaces();
    // The name is judged after trimming, so blanks alone count as empty. The editor stays open for
    // another try.
    if (name.IsEmpty()) {
        LibError("Please enter a name for the filter.");
        return;
    }
    if (m_naming == Naming::ShownFilter)
        m_filters.Get(m_shownIndex)->SetName(name);
    else
        m_filters.Insert(new pimEventFilter(name));
    BuildFilter();
    // The rebuilt menu is marked at the index shown before. If no filter was shown, that index is
    // negative, and Update() takes over what the menu has marked.
    m_menu->SetItem(m_shownIndex);
    if (m_shownIndex < 0)
        Update();
    SetNaming(Naming::None);
    Dirty(true);
}

void PrefEventFilterView::SetNaming(Naming naming) {
    const bool wasNaming = std::exchange(m_naming, naming) != Naming::None;
    // Going from one kind of naming to the other changes m_naming but not what is visible. BView
    // counts its Hide() calls, so a repeated one would need a second Show() to undo it.
    if (wasNaming == (naming != Naming::None))
        return;
    if (wasNaming)
        m_name->MakeFocus(false);
    for (BView* view :
         std::initializer_list<BView*>{m_menu, m_name, m_confirmButton, m_cancelButton}) {
        // True for the menu when naming ends and for the other three views when it begins.
        if ((view == m_menu) == wasNaming)
            view->Show();
        else
            view->Hide();
    }
}

void PrefEventFilterView::RemoveFilter() {
    // Choosing Remove has marked the command itself. The filter must be marked again, as the
    // question below takes its name from the menu's text.
    m_menu->SetItem(m_shownIndex);
    if (m_filters.Size() <= 1) {
        LibInfoNoWait(
            "At least one filter needs to be defined.  Unable to remove the last filter.");
        return;
    }
    constexpr int32 kRemove = 1;
    LibString question;
    question.Formatted("Are you certain you wish to remove the filter '%s'?", m_menu->Text());
    // Go() waits for the answer and returns the button's index, 0 for Cancel and 1 for Remove; the
    // alert then deletes itself.
    if ((new BAlert("", question, "Cancel", "Remove"))->Go() != kRemove)
        return;
    m_filters.Remove(m_shownIndex);
    BuildFilter();
    // SaveCurrent() is left out on purpose: with filter 1 of three removed, the former filter 2 is
    // now at index 1 and would receive the removed one's ticks.
    Update();
    Dirty(true);
}
