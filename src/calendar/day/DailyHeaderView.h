#pragma once

#include "foundation/LinkList.h"
#include "foundation/time/LibDate.h"
#include "platform/interface/BView.h"

class LibLocaleDate;

/// The gold band above the day: its date, and the buttons that go to another day. Changing the
/// dates does not redraw it.
class DailyHeaderView : public BView {
public:
    /// The format is borrowed.
    DailyHeaderView(BRect frame, const char* name, const LibLocaleDate* format);

    /// In place of the dates that are there.
    void AddDate(const LibDate& date);
    void RemoveDate(const LibDate& date) { m_dates.Remove(&date); }
    void ReplaceDate(int32 index, const LibDate& date);
    void MakeEmpty() { m_dates.Clear(); }

    void Draw(BRect update) override;

private:
    const LibLocaleDate* m_format;
    LinkList<LibDate> m_dates;
};
