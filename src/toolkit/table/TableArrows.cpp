#include "toolkit/table/TableArrows.h"

#include "platform/interface/BBitmap.h"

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
    auto arrow =
        std::make_unique<BBitmap>(BRect(0, 0, kTableArrowExtent, kTableArrowExtent), B_CMAP8);
    arrow->SetBits(expanded ? TableDownArrowData : TableRightArrowData, arrow->BitsLength(), 0,
                   B_CMAP8);
    return arrow;
}
