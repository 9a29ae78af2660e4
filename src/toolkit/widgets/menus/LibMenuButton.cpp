/*
 * Builds a labelled menu out of a label control and a child `LibMenuField`, and passes target,
 * focus and enabling on to that child.
 */
#include "toolkit/widgets/menus/LibMenuButton.h"

#include "platform/interface/menus/BMenu.h"
#include "toolkit/shell/LibLayout.h"

namespace {

constexpr float kHeight = 25;
/// Puts the label on the baseline of the choice.
constexpr float kBottomInset = 5;
// With divider 100 the field starts at 97. It keeps its full width, so it also ends 3 short of the
// control's right edge.
constexpr float kFieldOverlap = 3;

} // namespace

LibMenuButton::LibMenuButton(BPoint leftTop, const char* name, const char* label, float divider,
                             float width, uint32 resizingMode, int32 fontSize, bool radio)
    : LibLabelControl(LibRect(leftTop.x, leftTop.y, divider + width, kHeight), divider, name, label,
                      kBottomInset, ":", resizingMode),
      m_field(new LibMenuField(LibRect(divider - kFieldOverlap, 0, width, kHeight), "menu",
                               fontSize, radio)) {
    AddChild(m_field);
}

void LibMenuButton::SetTarget(BHandler* target) {
    m_field->Menu()->SetTargetForItems(target);
}

void LibMenuButton::MakeFocus(bool focus) {
    m_field->MakeFocus(focus);
}

void LibMenuButton::SetEnabled(bool enabled) {
    LibLabelControl::SetEnabled(enabled);
    m_field->SetEnabled(enabled);
}
