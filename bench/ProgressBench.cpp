#include "Limit.h"
#include "toolkit/shell/ProgressWin.h"

namespace {

double SecondsToAdvance(bool shown) {
    constexpr int kRecords = 50'000;
    auto* window = new ProgressWin;
    window->Run();
    if (shown)
        window->Pop();
    const double seconds = Seconds([window] {
        window->SetRange(kRecords, "Exporting: ");
        for (int record = 0; record < kRecords; ++record)
            window->Update("Mary Appleby", 1);
    });
    window->Quit();
    return seconds;
}

} // namespace

// A hidden window never paints, so this is what the repaints add to an export.
LIMIT(progress_shown_against_hidden, 2) {
    return SecondsToAdvance(true) / SecondsToAdvance(false);
}
