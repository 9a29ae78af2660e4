#include "model/records/pimUrlList.h"

#include "model/records/ListSearch.h"

pimUrl* pimUrlList::Add(const char* siteName, const char* address) {
    auto* url = new pimUrl;
    url->SetSiteName(siteName);
    url->SetAddress(address);
    Insert(url);
    return url;
}

pimUrl* pimUrlList::Find(const char* siteName) const {
    return FirstMatch(*this, [=](const pimUrl& url) { return url.SiteName() == siteName; });
}

void pimUrlList::Restore(const BMessage& archive) {
    Clear();
    for (int32 index = 0; archive.HasString("web_site", index); ++index)
        Add("", "")->Restore(archive, index);
}

void pimUrlList::Archive(BMessage& archive) const {
    for (const pimUrl* url : *this)
        url->Archive(archive);
}
