#pragma once

#include "translators/vcard/vObject.h"

/// The outermost block of a calendar. Its entries are the blocks within it; it splits no value.
class vCalendar : public vObject {
public:
    using vObject::IsValid;
    bool IsValid() const override { return Name() == "vcalendar"; }
};
