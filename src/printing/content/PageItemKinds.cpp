#include "printing/content/PageItemKinds.h"

#include "printing/content/PageBannerItem.h"
#include "printing/content/PageContactItem.h"
#include "printing/content/PageDailyItem.h"
#include "printing/content/PageTodoItem.h"
#include "toolkit/Colors.h"

namespace {

using Item = PageContentItem;

template <typename Kind>
std::unique_ptr<Item> Create() {
    return std::make_unique<Kind>();
}

constexpr PageItemKind kKinds[] = {
    {Item::kBanner, "Calendar Banner", "Calendar Banner", orange_color, Create<PageBannerItem>},
    {Item::kMonthly, "Monthly", "Monthly", medium_blue_color, Create<PageMonthlyItem>},
    {Item::kWeekly, "Weekly", "Weekly", medium_blue_color, Create<PageWeeklyItem>},
    {Item::kDaily, "Daily", "Daily", medium_blue_color, Create<PageDailyItem>},
    {Item::kEventList, "Event List", "Event List", aqua_color, Create<PageEventListItem>},
    {Item::kTodo, "To Do", "To Do List", blue_color, Create<PageTodoItem>},
    {Item::kContactList, "Contact List", "Contact List", red_color, Create<PageContactListItem>},
    {Item::kContact, "Contact", "Contact", orange_color, Create<PageContactItem>},
    {Item::kNotes, "Note Pad", "Note Pad", yellow_color, Create<PageNotesItem>},
};

} // namespace

std::span<const PageItemKind> PageItemKinds() {
    return kKinds;
}

const PageItemKind* FindPageItemKind(int32 kind) {
    for (const PageItemKind& candidate : kKinds) {
        if (candidate.kind == kind)
            return &candidate;
    }
    return nullptr;
}
