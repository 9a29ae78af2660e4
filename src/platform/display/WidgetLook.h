#pragma once

class QPalette;

/// Qt's own dialogs, as those for printing, in the colours of our windows. A desktop's dark theme
/// or style would otherwise reach them alone, and the program would show two looks at once.
namespace WidgetLook {

QPalette Palette();
/// Once, on the display thread, before the first dialog.
void Adopt();

} // namespace WidgetLook
