/*
 * Converts the lengths of a page layout to points and names the folders that hold layouts and page
 * sizes; Distance takes length and unit from the same message and leaves the arithmetic to
 * ToPoints.
 */
#include "printing/PageTemplate.h"

#include "model/settings/SettingsFolder.h"
#include "platform/app/BMessage.h"
#include "toolkit/shell/MessageBoxes.h"

namespace page_template {

float ToPoints(float length, int32 unit) {
    // Any unit but kCentimeters counts as inches. 2.54 centimetres make 1 inch, so 72 points.
    const float inches = unit == kCentimeters ? length * kInchesPerCentimeter : length;
    return inches * kPointsPerInch;
}

float Distance(const BMessage& layout, const char* key) {
    return ToPoints(layout.FindFloat(key), layout.FindInt32(kUnits));
}

BPath TemplatesFolder() {
    return SettingsPath("PageLayout/Templates");
}

BPath PagesFolder() {
    return SettingsPath("PageLayout/Pages");
}

void WarnThatNoPageFits() {
    LibWarning("The current paper size, margins, page size, and seperation is not sufficient to "
               "print at lease one page.");
}

} // namespace page_template
