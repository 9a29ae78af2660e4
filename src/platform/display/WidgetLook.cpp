/*
 * Builds one palette from the theme's colours and gives it to the whole Qt application together
 * with a style that follows it. Two tables map Qt's colour roles to theme colours, and `Palette`
 * lays them over each other from the general to the particular.
 */
#include "platform/display/WidgetLook.h"

#include "platform/interface/Theme.h"

#include <QApplication>
#include <QPalette>
#include <QStyle>
#include <QStyleFactory>

namespace {

QColor ToColor(rgb_color color) {
    return QColor(color.red, color.green, color.blue);
}

struct RoleColor {
    QPalette::ColorRole role;
    rgb_color color;
};

constexpr RoleColor kRoles[] = {
    {QPalette::Window, theme::kPanel},
    {QPalette::WindowText, theme::kText},
    {QPalette::Base, theme::kField},
    {QPalette::AlternateBase, theme::kMenuBar},
    {QPalette::ToolTipBase, theme::kToolTip},
    {QPalette::ToolTipText, theme::kText},
    {QPalette::PlaceholderText, theme::kTextSecondary},
    {QPalette::Text, theme::kText},
    {QPalette::Button, theme::kButton},
    {QPalette::ButtonText, theme::kText},
    {QPalette::BrightText, theme::kTextOnAccent},
    {QPalette::Light, theme::kField},
    {QPalette::Midlight, theme::kButtonHovered},
    {QPalette::Mid, theme::kBorderLight},
    {QPalette::Dark, theme::kBorder},
    {QPalette::Shadow, theme::kThumbPressed},
    {QPalette::Highlight, theme::kSelection},
    {QPalette::HighlightedText, theme::kText},
    {QPalette::Link, theme::kAccent},
    {QPalette::LinkVisited, theme::kAccentPressed},
};

// Just the roles that differ when a widget is disabled; the others keep their colour from
// `kRoles`.
constexpr RoleColor kDisabledRoles[] = {
    {QPalette::WindowText, theme::kTextDisabled}, {QPalette::Text, theme::kTextDisabled},
    {QPalette::ButtonText, theme::kTextDisabled}, {QPalette::Base, theme::kFieldDisabled},
    {QPalette::Button, theme::kFieldDisabled},
};

} // namespace

QPalette WidgetLook::Palette() {
    QPalette palette;
    for (const auto& [role, color] : kRoles)
        palette.setColor(role, ToColor(color));
    // Setting a role without a group writes it for all groups, so the disabled and inactive
    // colours must come after that loop, which would otherwise overwrite them.
    for (const auto& [role, color] : kDisabledRoles)
        palette.setColor(QPalette::Disabled, role, ToColor(color));
    palette.setColor(QPalette::Inactive, QPalette::Highlight, ToColor(theme::kSelectionInactive));
    return palette;
}

// A style of the desktop's, as a dark one, may paint in colours of its own whatever the palette
// says, so Qt's own style, which follows the palette, takes its place.
void WidgetLook::Adopt() {
    // The application takes ownership of the style. `create` gives null when Qt has no style of
    // that name; the current style then stays and still gets the palette.
    if (QStyle* style = QStyleFactory::create("Fusion"))
        QApplication::setStyle(style);
    QApplication::setPalette(Palette());
}
