#pragma once

#include "toolkit/entry/LibEditStepEntry.h"

/// A length of time as hours and minutes, "1:30". A number without a colon is minutes.
class LibEditTimer : public LibEditStepEntry {
public:
    /// Empty, and refuses no character.
    LibEditTimer(BRect frame, const char* name, uint32 resizingMode = B_FOLLOW_LEFT | B_FOLLOW_TOP);
    /// 60 wide; shows 0:00 and takes only digits and a colon.
    LibEditTimer(BPoint leftTop, const char* name,
                 uint32 resizingMode = B_FOLLOW_LEFT | B_FOLLOW_TOP);

    /// The seconds are ignored.
    void SetTimer(int32 hours, int32 minutes, int32 seconds = 0);
    void AddMinutes(int32 minutes);
    /// As last set, or read by `Validate`.
    int32 GetMinutes() const;
    /// What '+' and '-' add and take; with Shift it is always one minute.
    void SetStep(int32 minutes) { m_step = minutes; }

    /// Carries minutes into hours or borrows them, and stops at 0:00.
    void CheckBounds();
    void Update();

    bool CheckChar(char& key) override;
    /// A read-only timer is blank, but keeps its amount.
    void SetEditable(bool editable) override;
    bool Validate() override;

protected:
    bool Step(int32 direction) override;

private:
    bool ReadText();

    int32 m_step = 1;
    int64 m_hours = 0;
    int64 m_minutes = 0;
};
