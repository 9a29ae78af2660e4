#pragma once

#include "platform/support/Color.h"
#include "printing/content/PageContentItem.h"

#include <memory>
#include <span>

struct PageItemKind {
    int32 kind;
    const char* name;
    const char* menuLabel;
    /// In the editor.
    rgb_color color;
    std::unique_ptr<PageContentItem> (*create)();
};

/// In the order of the editor's menu.
std::span<const PageItemKind> PageItemKinds();
/// Null for an unknown number.
const PageItemKind* FindPageItemKind(int32 kind);

// The kinds without properties of their own.

class PageMonthlyItem : public PageContentItem {
public:
    PageMonthlyItem() : PageContentItem(kMonthly) {}
};

class PageWeeklyItem : public PageContentItem {
public:
    PageWeeklyItem() : PageContentItem(kWeekly) {}
};

class PageEventListItem : public PageContentItem {
public:
    PageEventListItem() : PageContentItem(kEventList) {}
};

class PageContactListItem : public PageContentItem {
public:
    PageContactListItem() : PageContentItem(kContactList) {}
};
