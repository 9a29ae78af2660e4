#pragma once

#include "calendar/views/CalendarView.h"

#include <array>

class MonthView;

/// The frame of the week and day views: buttons and four small months beside a grid, to which it
/// passes on whatever concerns events and the selection. A subclass makes the grid in `InsetRect`,
/// adds it, and sets `m_inset` before anything else is called.
class MultiMonthView : public CalendarView {
public:
    /// The policy is that of the small months.
    MultiMonthView(BRect frame, const char* name, Policy policy);

    BRect InsetRect() const;
    CalendarView* Inset() const { return m_inset; }

    /// Moves the small month that has the focus or was used last. Subclasses move the grid.
    void SetDate(const LibDate& date, bool notify) override;
    void Update() override;
    void SetDateFormat(const LibLocaleDate& format) override;
    /// Obeys `MSG_GOTO_TODAY` to `MSG_NEXT_YEAR`.
    void MessageReceived(BMessage* message) override;
    void FrameResized(float width, float height) override {}
    void Show() override;

    using CalendarView::ModifyEvent;
    using CalendarView::RemoveByUid;
    virtual void RemoveByUid(uint32 uid) { m_inset->RemoveByUid(uid, true); }
    void AddEvent(pimEvent* event, bool redraw) override;
    void ModifyEvent(pimEvent* event) override { m_inset->ModifyEvent(event); }
    void ClearEvents() override;
    void BeginUpdateEvents() override { m_inset->BeginUpdateEvents(); }
    void EndUpdateEvents() override { m_inset->EndUpdateEvents(); }
    void UpdateDisplay() override { m_inset->UpdateDisplay(); }
    CalendarDay* GetCell(int32 index) const override { return m_inset->GetCell(index); }
    LibDate CurrentSelection() const override { return m_inset->CurrentSelection(); }
    uint32 CurrentSelectedEvent() const override { return m_inset->CurrentSelectedEvent(); }
    void ClearEventSelection() override { m_inset->ClearEventSelection(); }
    void SetTimeFormat(const LibLocaleTime& format) override { m_inset->SetTimeFormat(format); }

protected:
    CalendarView* m_inset = nullptr;

private:
    void AddButtons();
    void AddSideMonths(Policy policy);
    void FollowSideMonth(size_t index);
    void Navigate(uint32 command);

    std::array<MonthView*, 4> m_sideMonths{};
    size_t m_activeSideMonth = 0;
};
