#include "model/records/pimUrl.h"

#include "platform/app/BMessage.h"

#include <cstdio>

void pimUrl::Restore(const BMessage& archive, int32 index) {
    pimAttachable::Restore(archive, index);
    m_siteName = archive.FindString("web_site", index);
    m_address = archive.FindString("web_url", index);
}

void pimUrl::Archive(BMessage& archive) const {
    pimAttachable::Archive(archive);
    archive.AddString("web_site", m_siteName.View());
    archive.AddString("web_url", m_address.View());
}

void pimUrl::PrintToStream(bool) const {
    std::fprintf(stderr, "url: site (%s), url (%s)\n", m_siteName.String(), m_address.String());
}
