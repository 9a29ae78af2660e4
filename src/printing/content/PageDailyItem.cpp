#include "printing/content/PageDailyItem.h"

#include "platform/interface/menus/BMenu.h"

#include <cstdio>

namespace {

constexpr char kKey[] = "page_daily_show_scale";
constexpr char kLabel[] = "Show Scale";

} // namespace

void PageDailyItem::Archive(BMessage& archive) const {
    PageContentItem::Archive(archive);
    archive.AddBool(kKey, m_showScale);
}

void PageDailyItem::Restore(const BMessage& archive) {
    PageContentItem::Restore(archive);
    m_showScale = archive.FindBool(kKey);
}

void PageDailyItem::AddPropertyItems(BMenu* menu) const {
    menu->AddSeparatorItem();
    AddToggle(menu, kLabel, m_showScale);
}

bool PageDailyItem::CheckPropertyItems(BMenuItem* chosen) {
    Toggle(chosen, kLabel, m_showScale);
    return false;
}

void PageDailyItem::PrintToStream() const {
    fprintf(stderr, "PageDailyItem scale %d\n", m_showScale);
}
