#pragma once

#include "../planner/PlannerContents.h"
#include "platform/interface/controls/BControl.h"
#include "platform/interface/controls/BStringView.h"
#include "support/TestPaths.h"

#include <cstdio>

/// What `read` makes of the view, under the window's lock.
template <typename View>
auto Read(BWindow* window, const std::string& path, auto read) {
    auto* view = driver::Get<View>(window, path);
    decltype(read(*view)) result = {};
    driver::Inspect(window, [&] { result = read(*view); });
    return result;
}

inline bool IsEnabled(BWindow* window, const std::string& control) {
    return Read<BControl>(window, control, [](BControl& view) { return view.IsEnabled(); });
}

inline std::string Caption(BWindow* window, const std::string& name) {
    return Read<BStringView>(window, name, [](auto& view) { return std::string(view.Text()); });
}

inline driver::Spot RowSpot(BWindow* window, const std::string& path, int32 row, float x = 90) {
    const BRect frame = Read<BListView>(window, path, [&](auto& in) { return in.ItemFrame(row); });
    return {driver::Get(window, path), BPoint(x, frame.top + 5)};
}

/// Deletes as the main window does once the user has agreed.
inline void DeleteRecord(const RunningPlanner& planner, uint32 kind, uint32 uid) {
    BMessage request = WithUid(MSG_DELETE_ITEM, uid);
    request.AddInt32("kind", static_cast<int32>(kind));
    planner.Post(request);
}

/// Has the running planner open a new, empty file.
inline void OpenNewFile(const RunningPlanner& planner) {
    // An earlier test of this process may have left one, which the panel would offer to replace.
    std::remove(HomePath("Other").c_str());
    planner.Window()->Pop();
    driver::PickMenuItem(planner.Window(), {"File", "New…"});
    driver::SaveFileAs(HomePath("Other"));
    planner.Settle();
}
