/*
 * Adds one stored flag to the common page item and lets the user switch it from the item's menu,
 * where the entry is recognised by its label.
 */
#include "printing/content/PageBannerItem.h"

#include "platform/interface/menus/BMenu.h"

#include <cstdio>

namespace {

constexpr char kKey[] = "page_banner_reset";
constexpr char kLabel[] = "Reset Calendar Per Occurence";

} // namespace

void PageBannerItem::Archive(BMessage& archive) const {
    PageContentItem::Archive(archive);
    archive.AddBool(kKey, m_reset);
}

void PageBannerItem::Restore(const BMessage& archive) {
    PageContentItem::Restore(archive);
    // An archive without this field gives false, although a new item starts with true.
    m_reset = archive.FindBool(kKey);
}

void PageBannerItem::AddPropertyItems(BMenu* menu) const {
    menu->AddSeparatorItem();
    AddToggle(menu, kLabel, m_reset);
}

bool PageBannerItem::CheckPropertyItems(BMenuItem* chosen) {
    Toggle(chosen, kLabel, m_reset);
    // False even after a switch, since nothing the editor draws depends on the flag.
    return false;
}

void PageBannerItem::PrintToStream() const {
    fprintf(stderr, "PageBannerItem reset %d\n", m_reset);
}
