#pragma once

#include "platform/interface/BView.h"

class LibEditInt;
class LibMenuField;

/// A number of seconds, given as an amount from 1 to 300 and a unit. It starts at 10 minutes. Its
/// two fields are named after it, with "_amount" and "_menu".
class LibDurationEntry : public BView {
public:
    /// 105 by 24.
    LibDurationEntry(BPoint leftTop, const char* name, bool withSeconds);

    /// For both fields. Puts the unit back to minutes.
    void SetEditCommand(uint32 command);

    /// Drops what is left of a unit. A unit of 0 or less counts as seconds. Without "seconds" in
    /// the menu, asking for them leaves the unit as it was.
    void SetDuration(int32 seconds, int32 unitSeconds);
    /// In the largest unit that divides it.
    void SetValue(int32 seconds);
    /// The seconds of the chosen unit.
    int32 GetMultiplier() const;
    int32 GetDuration() const;
    bool Validate();

    void AttachedToWindow() override;
    virtual void SetEnabled(bool enabled);

private:
    void FillUnits(uint32 command);

    bool m_withSeconds;
    LibEditInt* m_amount;
    LibMenuField* m_units;
};
