#pragma once

#include "model/records/pimObjectList.h"
#include "model/records/pimPhoneNumber.h"

/// A contact's telephone numbers, one for each kind in use: `FindByUid` takes the uid of the kind.
class pimPhoneNumberList : public pimObjectList<pimPhoneNumber> {
public:
    using pimObjectList::Add;
    /// Splits the text into number and extension at the separator.
    pimPhoneNumber* Add(uint32 kindUid, const char* text, char separator, bool isDefault);
    pimPhoneNumber* Add(uint32 kindUid, const char* number, const char* extension, bool isDefault);

    const char* RestoreTag() const override { return "phone_number"; }
};
