/*
 * Keeps the event labels of a day and draws them as rows, starting at the first visible one.
 * Draw() gives frames to the rows that fit and clears the others, and FindEvent() relies on those
 * frames. A label takes the colour of its event's type unless Add() receives one to copy from.
 * Add() and Draw() leave the store lock to their callers, while SortAscend(), Modify() and
 * UpdateDisplay() take it themselves.
 */
#include "calendar/views/CalendarEventList.h"

#include "model/settings/defaults/SharedEventDefaultsData.h"
#include "model/store/ContactDataLooper.h"

#include <algorithm>
#include <utility>

namespace {

constexpr float kRowHeight = 12;
constexpr float kRowPitch = kRowHeight + 1;
/// The room for a date of two digits, in units of its font size.
constexpr float kDateWidth = 1.5f;

/// Under the store lock.
void TakeColorOfType(CalendarEvent& label) {
    // Without a store, or without defaults for the type, the label keeps the colours it has.
    if (!ContactData::data)
        return;
    if (const auto* defaults =
            ContactData::data->eventDefaults.Defaults().Find(label.Event()->Type()))
        label.SetColor(defaults->Color());
}

bool StartsEarlier(const std::unique_ptr<CalendarEvent>& a,
                   const std::unique_ptr<CalendarEvent>& b) {
    // Only start seconds are compared, so labels that start together count as equal, whatever
    // their uids.
    return *b > *a;
}

} // namespace

CalendarEvent* CalendarEventList::Add(std::unique_ptr<CalendarEvent> label,
                                      const CalendarEvent* colored) {
    if (colored)
        label->TakeColors(*colored);
    else
        TakeColorOfType(*label);
    // The search needs a sorted list and must come before the move, since it still reads `label`.
    // With labels at 9:00, 9:00 and 10:00, a new one at 9:00 goes to index 2.
    const auto place = std::upper_bound(m_labels.begin(), m_labels.end(), label, StartsEarlier);
    return m_labels.insert(place, std::move(label))->get();
}

void CalendarEventList::Insert(std::unique_ptr<CalendarEvent> label) {
    m_labels.push_back(std::move(label));
}

bool CalendarEventList::RemoveByUid(uint32 uid) {
    const auto found = WithUid(uid);
    if (found == m_labels.end())
        return false;
    m_labels.erase(found);
    // A step of 0 only brings the first visible row back into range: if row 4 of five was on top,
    // row 3 is on top after a removal.
    IncrementIndex(0);
    return true;
}

void CalendarEventList::Clear() {
    m_labels.clear();
    m_firstVisibleRow = 0;
}

void CalendarEventList::SortAscend() {
    const ContactData lock;
    // The sort compares the copied start seconds, so they are all refreshed first.
    for (const auto& label : m_labels)
        label->SetEvent(label->Event());
    std::ranges::stable_sort(m_labels, StartsEarlier);
}

CalendarEvent* CalendarEventList::Get(int32 index) const {
    return index >= 0 && index < Size() ? m_labels[index].get() : nullptr;
}

CalendarEventList::Labels::const_iterator CalendarEventList::WithUid(uint32 uid) const {
    return std::ranges::find(m_labels, uid, &CalendarEvent::Uid);
}

pimEvent* CalendarEventList::Find(uint32 uid) const {
    const auto found = WithUid(uid);
    return found == m_labels.end() ? nullptr : (*found)->Event();
}

// When null is returned, `part` is kNoPart.
CalendarEvent* CalendarEventList::FindEvent(BPoint where, CalendarEvent::HitPart& part) const {
    part = CalendarEvent::kNoPart;
    for (int32 row = m_firstVisibleRow; row < Size(); ++row) {
        part = m_labels[row]->PartAt(where);
        if (part != CalendarEvent::kNoPart)
            return m_labels[row].get();
    }
    return nullptr;
}

bool CalendarEventList::Modify(uint32 uid) {
    const auto found = WithUid(uid);
    if (found == m_labels.end())
        return false;
    const ContactData lock;
    TakeColorOfType(**found);
    return true;
}

void CalendarEventList::UpdateDisplay() {
    const ContactData lock;
    for (const auto& label : m_labels)
        TakeColorOfType(*label);
}

void CalendarEventList::SetEventBoundary(bool show) {
    for (const auto& label : m_labels)
        label->SetShowBoundary(show);
}

bool CalendarEventList::IncrementIndex(int32 step) {
    // Scrolling ends when the last label is the top row. The inner max() serves the empty list,
    // where an upper bound of -1 would lie below the lower one, which std::clamp does not permit.
    const int32 row = std::clamp(m_firstVisibleRow + step, 0, std::max(Size() - 1, 0));
    return std::exchange(m_firstVisibleRow, row) != row;
}

void CalendarEventList::Draw(BView* view, BRect area, Placement placement, float dateSize) {
    float limit = area.bottom;
    BRect row(area.left + 1, area.top + 1, area.right - 1, area.top + 1 + kRowHeight);
    switch (placement) {
    case Placement::Left:
        row.left += kDateWidth * dateSize;
        break;
    case Placement::Right:
        row.right -= kDateWidth * dateSize;
        break;
    case Placement::TopCenter:
        // With a date size of 10 and an area that begins at 0, the first row begins at 12 instead
        // of 1.
        row.OffsetBy(0, 1 + dateSize);
        break;
    case Placement::BottomCenter:
        limit -= dateSize;
        break;
    }

    // A row that no longer fits must not be hit where it once was.
    for (const auto& label : m_labels)
        label->SetFrame(BRect());
    // Only whole rows are drawn. In an area from 0 to 60 with the date at the left, rows end at
    // 13, 26, 39 and 52; a fifth would end at 65 and is left out.
    for (int32 index = m_firstVisibleRow; index < Size() && limit - 1 > row.bottom; ++index) {
        m_labels[index]->DrawItem(view, row);
        row.OffsetBy(0, kRowPitch);
    }
}
