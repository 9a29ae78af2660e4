#pragma once

#include "model/records/pimObjectList.h"
#include "model/records/pimPhoneLocale.h"

class TableListView;

/// The user's kinds of telephone number, with those of one type next to each other.
class pimPhoneLocaleList : public pimObjectList<pimPhoneLocale> {
public:
    using pimObjectList::Create;
    /// The new kind goes behind the *first* kind of its type, or else at the end.
    pimPhoneLocale* Create(const char* name, pimPhoneLocale::PhoneType type);

    pimPhoneLocale* Find(const char* name) const;
    pimPhoneLocale* FindByType(const char* name, pimPhoneLocale::PhoneType type,
                               bool ignoreCase = false) const;
    pimPhoneLocale* FindDefault(pimPhoneLocale::PhoneType type) const;

    /// Refills an outline that has the columns "phone_loc", "phone_ac_format" and "phone_format":
    /// a heading of uid 0 for each run of one type, with the kinds under it.
    void SetTo(TableListView* table, bool selectableHeadings) const;

    std::string_view RestoreTag() const override { return "phone_loc"; }
    bool IsBuldItem(const pimPhoneLocale* kind, int32 type) const override {
        return kind->Type() == type;
    }
};
