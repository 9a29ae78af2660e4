#pragma once

#include <memory>

class BBitmap;

/// The right and bottom of an arrow's bounds.
constexpr float kTableArrowExtent = 10;

/// The triangle of an outline row: it points down when the row is expanded, else to the right.
std::unique_ptr<BBitmap> MakeTableArrow(bool expanded);
