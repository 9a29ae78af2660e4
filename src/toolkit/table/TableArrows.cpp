#include "toolkit/table/TableArrows.h"

#include "toolkit/widgets/LibBitmap.h"

namespace {

// Palette indexes: transparent, outline and fill.
constexpr uint8 _ = 0xFF;
constexpr uint8 X = 0x00;
constexpr uint8 o = 0x66;

// clang-format off
constexpr uint8 TableRightArrowData[] = {
    _, _, _, X, _, _, _, _, _, _, _, _,
    _, _, _, X, X, _, _, _, _, _, _, _,
    _, _, _, X, o, X, _, _, _, _, _, _,
    _, _, _, X, o, o, X, _, _, _, _, _,
    _, _, _, X, o, o, o, X, _, _, _, _,
    _, _, _, X, o, o, o, o, X, _, _, _,
    _, _, _, X, o, o, o, X, _, _, _, _,
    _, _, _, X, o, o, X, _, _, _, _, _,
    _, _, _, X, o, X, _, _, _, _, _, _,
    _, _, _, X, X, _, _, _, _, _, _, _,
    _, _, _, X, _, _, _, _, _, _, _, _,
};

constexpr uint8 TableDownArrowData[] = {
    _, _, _, _, _, _, _, _, _, _, _, _,
    _, _, _, _, _, _, _, _, _, _, _, _,
    _, _, _, _, _, _, _, _, _, _, _, _,
    X, X, X, X, X, X, X, X, X, X, X, _,
    _, X, o, o, o, o, o, o, o, X, _, _,
    _, _, X, o, o, o, o, o, X, _, _, _,
    _, _, _, X, o, o, o, X, _, _, _, _,
    _, _, _, _, X, o, X, _, _, _, _, _,
    _, _, _, _, _, X, _, _, _, _, _, _,
    _, _, _, _, _, _, _, _, _, _, _, _,
    _, _, _, _, _, _, _, _, _, _, _, _,
};
// clang-format on

} // namespace

std::unique_ptr<BBitmap> MakeTableArrow(bool expanded) {
    return std::make_unique<LibBitmap>(BRect(0, 0, kTableArrowExtent, kTableArrowExtent),
                                       expanded ? TableDownArrowData : TableRightArrowData,
                                       B_CMAP8);
}
