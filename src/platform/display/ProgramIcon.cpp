/*
 * Renders the program's icon resources, each an SVG text, into one pixmap per size and gathers
 * them in a single icon; a size whose resource is missing is skipped.
 */
#include "platform/display/ProgramIcon.h"

#include "platform/storage/BResources.h"

#include <QIcon>
#include <QPainter>
#include <QSvgRenderer>

namespace {

constexpr type_code kSmallIcon = 'MICN';
constexpr type_code kLargeIcon = 'ICON';
constexpr int32 kProgramIconId = 101;

constexpr std::pair<type_code, int> kSizes[] = {
    {kSmallIcon, 16}, {kLargeIcon, 32}, {kLargeIcon, 64}, {kLargeIcon, 128}};

} // namespace

QIcon ProgramIcon() {
    QIcon icon;
    BResources resources;
    resources.SetTo(nullptr, B_READ_ONLY);
    for (const auto& [type, side] : kSizes) {
        const void* source = resources.LoadResource(type, kProgramIconId);
        if (!source)
            continue;
        QPixmap picture(side, side);
        picture.fill(Qt::transparent);
        QPainter painter(&picture);
        // QByteArray takes the text up to its first zero byte, so the resource's data must be
        // followed by one.
        QSvgRenderer(QByteArray(static_cast<const char*>(source))).render(&painter);
        painter.end();
        icon.addPixmap(picture);
    }
    return icon;
}
