#pragma once

#include "model/records/pimObjectList.h"
#include "model/records/pimUrl.h"

/// A contact's web links. They keep uid 0, so the archive has no last uid.
class pimUrlList : public pimObjectList<pimUrl> {
public:
    pimUrl* Add(const char* siteName, const char* address);
    pimUrl* Find(const char* siteName) const;

    std::string_view RestoreTag() const override { return ""; }
    void Restore(const BMessage& archive) override;
    void Archive(BMessage& archive) const override;
};
