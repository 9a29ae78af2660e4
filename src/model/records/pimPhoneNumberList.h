#pragma once

#include "model/records/pimObjectList.h"
#include "model/records/pimPhoneNumber.h"

/// A contact's telephone numbers, as a rule one for each kind in use: `FindByUid` takes the uid of
/// the kind and finds its first. A contact read from another program may hold several of one kind.
class pimPhoneNumberList : public pimObjectList<pimPhoneNumber> {
public:
    using pimObjectList::Add;
    /// Splits the text into number and extension at the separator.
    pimPhoneNumber* Add(uint32 kindUid, const char* text, char separator, bool isDefault);
    pimPhoneNumber* Add(uint32 kindUid, const char* number, const char* extension, bool isDefault);

    /// The number that stands for its kind where there is room for one, as in a column of the
    /// contact table: the kind's default, else its first, a number before an empty one. Null when
    /// the contact has none of the kind.
    pimPhoneNumber* ShownOfKind(uint32 kindUid) const;

    std::string_view RestoreTag() const override { return "phone_number"; }
};
