#pragma once

#include <string>
#include <vector>

class BWindow;

namespace driver {

/// Each text that a view of the window draws where a user cannot read it whole: past the view's
/// bounds, past its own clipping or its parent's edge, or over another view beside it. A line
/// for each, naming the window, the view and the text. Rows that a scroll view shows in part are
/// not cut: the user scrolls to them.
std::vector<std::string> FindCutTexts(BWindow* window);

} // namespace driver
