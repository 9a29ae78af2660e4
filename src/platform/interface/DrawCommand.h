#pragma once

#include "platform/interface/BFont.h"
#include "platform/interface/GraphicsDefs.h"
#include "platform/support/BRect.h"

#include <memory>
#include <string>
#include <variant>
#include <vector>

class Artwork;

/// What a view draws with.
struct Pen {
    rgb_color high = {0, 0, 0};
    rgb_color low = {255, 255, 255};
    float size = 1;
    drawing_mode mode = B_OP_COPY;
};

namespace shape {

struct Rect {
    BRect rect;
};

struct RoundRect {
    BRect rect;
    float xRadius;
    float yRadius;
};

/// Degrees count counter-clockwise from three o'clock; a span of 360 is the ellipse.
struct Arc {
    BRect rect;
    float start;
    float span;
};

struct Line {
    BPoint from;
    BPoint to;
};

struct Polygon {
    std::vector<BPoint> points;
    bool closed;
};

struct Text {
    std::string text;
    BPoint baseline;
    BFont font;
};

struct Image {
    std::shared_ptr<const Artwork> artwork;
    BRect source;
    BRect destination;
};

} // namespace shape

using Shape = std::variant<shape::Rect, shape::RoundRect, shape::Arc, shape::Line, shape::Polygon,
                           shape::Text, shape::Image>;

/// One drawing call with all that it needs, so that it can be kept and played again.
struct DrawCommand {
    Shape shape;
    Pen pen;
    pattern texture = B_SOLID_HIGH;
    bool filled = false;
};
