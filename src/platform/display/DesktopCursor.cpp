/*
 * Shows the application's cursor through Qt's override cursor. The setters may be called from
 * other threads: they post their change to the display thread, where the fields are kept and Apply
 * picks the cursor from them. PointerMoved changes a field directly, so it belongs on the display
 * thread.
 */
#include "platform/display/DesktopCursor.h"

#include "platform/display/Desktop.h"
#include "platform/display/DisplayThread.h"

#include <QCursor>
#include <QGuiApplication>
#include <QPixmap>

namespace {

constexpr int kSide = 16;
constexpr int kHotRow = 2;
constexpr int kHotColumn = 3;
// The data is 4 leading bytes, then 16 * 16 / 8 = 32 bytes of image, then the mask from byte 36.
constexpr int kImageStart = 4;
constexpr int kMaskStart = kImageStart + kSide * kSide / 8;

QCursor MakeCursor(const std::vector<uchar>& data) {
    // Positions outside the square count as unset, so touchesBlack can ask past the edges. The
    // highest bit is leftmost: x = 10, y = 3 is bit 58, found in byte 7 with 0x20.
    const auto isSet = [&data](int start, int x, int y) {
        return x >= 0 && x < kSide && y >= 0 && y < kSide &&
               (data[start + (y * kSide + x) / 8] & (0x80 >> x % 8)) != 0;
    };
    // A white rim keeps a black shape visible on any background.
    const auto touchesBlack = [&isSet](int x, int y) {
        return isSet(kImageStart, x - 1, y) || isSet(kImageStart, x + 1, y) ||
               isSet(kImageStart, x, y - 1) || isSet(kImageStart, x, y + 1);
    };
    QImage image(kSide, kSide, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    for (int y = 0; y < kSide; ++y) {
        for (int x = 0; x < kSide; ++x) {
            if (isSet(kImageStart, x, y))
                image.setPixelColor(x, y, Qt::black);
            else if (isSet(kMaskStart, x, y) || touchesBlack(x, y))
                image.setPixelColor(x, y, Qt::white);
        }
    }
    // Whole factors keep the dots even; 1.5 becomes 2. The hot spot grows with the image.
    const int scale = qRound(Desktop::Scale());
    return QCursor(QPixmap::fromImage(image.scaled(image.size() * scale)), data[kHotColumn] * scale,
                   data[kHotRow] * scale);
}

} // namespace

DesktopCursor& DesktopCursor::Get() {
    // Not deleted, so posted work and the pointer that Connect hands out stay valid until the end.
    static auto* const cursor = new DesktopCursor;
    return *cursor;
}

void DesktopCursor::SetCursor(const void* cursor) {
    const bool textCursor = cursor == B_I_BEAM_CURSOR;
    std::vector<uchar> image;
    // Null and the two named cursors leave the image empty, and Apply tells them apart by
    // `textCursor`.
    if (cursor && cursor != B_HAND_CURSOR && !textCursor) {
        const auto* bytes = static_cast<const uchar*>(cursor);
        // Copied because the posted work runs later. The caller's data must be at least as long as
        // B_HAND_CURSOR.
        image.assign(bytes, bytes + sizeof B_HAND_CURSOR);
    }
    DisplayThread::Post([this, image, textCursor] {
        if (image == m_image && textCursor == m_textCursor)
            return;
        m_image = image;
        m_textCursor = textCursor;
        Apply();
    });
}

void DesktopCursor::SetCursorHidden(bool hidden) {
    DisplayThread::Post([this, hidden] {
        m_hidden = hidden;
        Apply();
    });
}

void DesktopCursor::ObscureCursor() {
    DisplayThread::Post([this] {
        // Repeated calls change nothing until the pointer moves.
        if (!std::exchange(m_obscured, true))
            Apply();
    });
}

void DesktopCursor::PointerMoved() {
    if (std::exchange(m_obscured, false))
        Apply();
}

void DesktopCursor::Apply() const {
    // Qt stacks override cursors, so the last one is taken off before another is set. Hiding wins
    // over the text cursor, and that over an image; with none of them the normal pointer shows.
    QGuiApplication::restoreOverrideCursor();
    if (m_hidden || m_obscured)
        QGuiApplication::setOverrideCursor(Qt::BlankCursor);
    else if (m_textCursor)
        QGuiApplication::setOverrideCursor(Qt::IBeamCursor);
    else if (!m_image.empty())
        QGuiApplication::setOverrideCursor(MakeCursor(m_image));
}
