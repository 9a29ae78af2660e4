/*
 * Declares a view that builds its controls once, in the constructor, and afterwards hands them out
 * through accessors.
 */
#pragma once

#include "platform/interface/BView.h"

class LibEditDate;
class LibMenuButton;
class TaskList;
struct WindowContext;

/// The task pane: the event table under the controls of its date range.
class EventListView : public BView {
public:
    EventListView(const WindowContext& context, BRect frame, const char* name);

    LibMenuButton* RangeMenu() const { return m_ranges; }
    LibEditDate* FromField() const { return m_from; }
    LibEditDate* ToField() const { return m_to; }
    TaskList* Table() const { return m_table; }

private:
    void AddRangeMenu();
    // Reads the frame of m_ranges, so AddRangeMenu() must have run before.
    void AddRangeFields();

    LibMenuButton* m_ranges = nullptr;
    LibEditDate* m_from = nullptr;
    LibEditDate* m_to = nullptr;
    TaskList* m_table = nullptr;
};
