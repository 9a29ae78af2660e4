/*
 * Turns points, rectangles, colours and texts into words; the caller passes in the rounding of
 * numbers, so each kind of description can have its own.
 */
#include "support/driver/Words.h"

#include <cstdio>

std::string driver::words::Point(BPoint point, NumberWords number) {
    return "(" + number(point.x) + "," + number(point.y) + ")";
}

std::string driver::words::Rect(BRect rect, NumberWords number) {
    return Point(rect.LeftTop(), number) + "-" + Point(rect.RightBottom(), number);
}

std::string driver::words::Color(rgb_color color) {
    // The longest result has nine characters: opaque red gives "#ff0000", and with alpha 128
    // "#ff000080".
    char text[16];
    if (color.alpha == 255)
        std::snprintf(text, sizeof text, "#%02x%02x%02x", color.red, color.green, color.blue);
    else
        std::snprintf(text, sizeof text, "#%02x%02x%02x%02x", color.red, color.green, color.blue,
                      color.alpha);
    return text;
}

std::string driver::words::Quoted(std::string_view text) {
    std::string quoted = "\"";
    for (const char c : text) {
        // Escaped line ends keep a quoted text on one line.
        if (c == '\n')
            quoted += "\\n";
        else if (c == '\t')
            quoted += "\\t";
        else if (c == '"' || c == '\\')
            quoted += std::string("\\") + c;
        else
            quoted += c;
    }
    return quoted + "\"";
}
