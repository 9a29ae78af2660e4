/*
 * Fills and clears a menu field in a window, and compares the cost per item at two sizes.
 */
#include "Limit.h"
#include "support/driver/Driver.h"
#include "toolkit/widgets/menus/LibMenuField.h"

namespace {

double SecondsPerItem(int32 count) {
    auto* field = new LibMenuField(BRect(0, 0, 200, 25), "field");
    const auto window = driver::ShowInWindow(field);
    double seconds = 0;
    driver::Change(window.get(), [&] {
        seconds = ThreadSeconds([&] {
            for (int32 index = 0; index < count; ++index)
                field->Add("Margaret Okonkwo-Lindqvist", new BMessage(1));
            field->Clear();
        });
    });
    return seconds / count;
}

} // namespace

// A steady cost per item gives 1; one that grows with the number of items gives 10.
LIMIT(menu_field_refill_per_item, 2) {
    return SecondsPerItem(20'000) / SecondsPerItem(2'000);
}
