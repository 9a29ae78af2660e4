/*
 * Looks up a file type's icon in the desktop's theme on the display thread. Call waits for the
 * job, so the job may fill a local variable by reference.
 */
#include "platform/display/DesktopIcons.h"

#include "platform/display/Artwork.h"
#include "platform/display/DisplayThread.h"
#include "platform/interface/BBitmap.h"

#include <QIcon>
#include <QMimeDatabase>

std::unique_ptr<BBitmap> DesktopIcons::ForType(const std::string& type, int32 size) {
    std::shared_ptr<const Artwork> artwork;
    DisplayThread::Call([&] {
        if (QIcon::themeName().isEmpty())
            return;
        const QMimeType known = QMimeDatabase().mimeTypeForName(QString::fromStdString(type));
        // The generic icon is only the fallback for a theme that lacks the type's own.
        const QIcon icon =
            QIcon::fromTheme(known.iconName(), QIcon::fromTheme(known.genericIconName()));
        QImage image = icon.pixmap(size).toImage();
        image.setDevicePixelRatio(1);
        artwork = Artwork::FromImage(image);
    });
    return BBitmap::FromArtwork(std::move(artwork));
}
