#pragma once

#include "platform/storage/BPath.h"

class BMessage;

/// A page layout template is one flattened message in a file that is named after it. These are its
/// fields; the grid's are read by `PageGuides` and `PageContentItemList`.
namespace page_template {

/// The unit of all lengths but the font sizes, which are in points.
inline constexpr char kUnits[] = "units";
enum Unit : int32 { kInches, kCentimeters };

inline constexpr char kPageChoice[] = "page_choice";
inline constexpr char kTopMargin[] = "top";
inline constexpr char kLeftMargin[] = "left";
inline constexpr char kRightMargin[] = "right";
inline constexpr char kBottomMargin[] = "bottom";
inline constexpr char kPageWidth[] = "page_width";
inline constexpr char kPageHeight[] = "page_height";
inline constexpr char kHorizontalSeparation[] = "page_horz_sep";
inline constexpr char kVerticalSeparation[] = "page_vert_sep";

struct TextKeys {
    const char* left;
    const char* middle;
    const char* right;
};

inline constexpr TextKeys kHeaderTexts{"page_header_left", "page_header_middle",
                                       "page_header_right"};
inline constexpr TextKeys kFooterTexts{"page_footer_left", "page_footer_middle",
                                       "page_footer_right"};
/// Whether the left and right texts change places on even pages.
inline constexpr char kFlip[] = "page_hdr_ftr_flip";

inline constexpr char kOwnerTag[] = "«owner»";
inline constexpr char kFileTag[] = "«file»";
inline constexpr char kDateTag[] = "«date»";
inline constexpr char kTimeTag[] = "«time»";
inline constexpr char kPageTag[] = "«page»";

/// Two strings and a float.
struct FontKeys {
    const char* family;
    const char* style;
    const char* size;
};

inline constexpr FontKeys kHeaderFont{"page_header_font", "page_header_font_style",
                                      "page_header_font_size"};
inline constexpr FontKeys kFooterFont{"page_footer_font", "page_footer_font_style",
                                      "page_footer_font_size"};
inline constexpr FontKeys kTitleFont{"page_title_font", "page_title_font_style",
                                     "page_title_font_size"};
inline constexpr FontKeys kFieldsFont{"page_fields_font", "page_fields_font_style",
                                      "page_fields_font_size"};

inline constexpr char kShaded[] = "page_display_shaded";
inline constexpr char kBorder[] = "page_display_border";

inline constexpr float kPointsPerInch = 72;
inline constexpr float kInchesPerCentimeter = 0.39370079f;
inline constexpr double kCentimetersPerInch = 2.54;

float ToPoints(float length, int32 unit);
/// One of the template's lengths, in points.
float Distance(const BMessage& layout, const char* key);

/// Neither folder need exist.
BPath TemplatesFolder();
/// Each file in it offers a page size, by its int16 attributes "width" and "height" in points.
BPath PagesFolder();

void WarnThatNoPageFits();

} // namespace page_template
