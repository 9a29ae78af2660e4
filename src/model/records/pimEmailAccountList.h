/*
 * Lists the e-mail kinds, with the field that holds each one's name as the restore tag.
 */
#pragma once

#include "model/records/pimEmailAccount.h"
#include "model/records/pimObjectList.h"

/// The user's kinds of e-mail address.
class pimEmailAccountList : public pimObjectList<pimEmailAccount> {
public:
    pimEmailAccount* Find(const char* name) const;

    std::string_view RestoreTag() const override { return "email_loc"; }
};
