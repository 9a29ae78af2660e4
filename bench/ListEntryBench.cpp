#include "Limit.h"
#include "foundation/text/LibStringList.h"
#include "support/driver/Driver.h"
#include "toolkit/entry/LibEditListEntry.h"

namespace {

/// Up to where the list is ready to show, with its last item selected.
double SecondsToDrop(int count) {
    LibStringList items;
    LibString name;
    for (int i = 0; i < count; ++i)
        items.Add(name.Formatted("Harbour Freight and Storage %d", i));
    auto* entry = new LibEditListEntry(B_ORIGIN, 200, "company");
    entry->SetItems(&items);
    entry->SetText(name);
    const auto window = driver::ShowInWindow(entry);

    double seconds = 0;
    driver::Change(window.get(), [&] { seconds = ThreadSeconds([&] { entry->PopList(); }); });
    driver::PressKey(B_ESCAPE);
    return seconds;
}

} // namespace

// A cost in proportion to the square of the number of items would make this 100.
LIMIT(drop_list_50000_against_5000, 20) {
    return SecondsToDrop(50'000) / SecondsToDrop(5'000);
}
