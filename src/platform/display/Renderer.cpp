#include "platform/display/Renderer.h"

#include "platform/display/Artwork.h"
#include "platform/display/Typefaces.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace {

// In points. One dot of a printer would hardly show.
constexpr double kPaperHairline = 0.25;
constexpr double kBlendOpacity = 0.45;
constexpr int kPatternSide = 8;

double Nearest(double value) {
    return std::floor(value + 0.5);
}

BRect Around(BPoint a, BPoint b) {
    return BRect(a, a) | BRect(b, b);
}

QImage Greyed(QImage image) {
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        std::transform(line, line + image.width(), line, [](QRgb pixel) {
            return qRgba(qGray(pixel), qGray(pixel), qGray(pixel), qAlpha(pixel));
        });
    }
    return image;
}

struct ShapeExtent {
    BRect operator()(const auto& shape) const { return shape.rect; }
    BRect operator()(const shape::Line& line) const { return Around(line.from, line.to); }
    BRect operator()(const shape::Image& image) const { return image.destination; }

    BRect operator()(const shape::Polygon& polygon) const {
        if (polygon.points.empty())
            return {};
        BRect extent(polygon.points[0], polygon.points[0]);
        for (BPoint point : polygon.points)
            extent = extent | BRect(point, point);
        return extent;
    }

    BRect operator()(const shape::Text& text) const {
        const float size = text.font.Size();
        const float reach = text.font.StringWidth(text.text.c_str()) + size;
        const BRect extent = text.font.Rotation() == 0
                                 ? BRect(-size, -1.5f * size, reach, size)
                                 : BRect(-reach - size, -reach - size, reach + size, reach + size);
        return extent.OffsetByCopy(text.baseline);
    }
};

bool NeedsClip(const DrawCommand& command, BPoint origin, const BRegion& clip, bool onPaper) {
    // A clip costs more room in a PDF than most of what is drawn inside it.
    if (onPaper)
        return !clip.RectAt(0).Contains(Renderer::Extent(command).OffsetByCopy(origin));
    // Rectangles are filled in whole dots within the visible ones, which a single rectangle of
    // clipping leaves as they are; the painter would only spend time on it for each of them.
    return clip.CountRects() != 1 || !std::holds_alternative<shape::Rect>(command.shape);
}

} // namespace

Renderer::Renderer(QPainter& painter, double scale, Medium medium)
    : m_painter(painter), m_scale(scale), m_medium(medium) {}

BRect Renderer::Extent(const DrawCommand& command) {
    const BRect extent = std::visit(ShapeExtent(), command.shape);
    const float margin = command.filled ? 1 : std::ceil(command.pen.size / 2) + 1;
    return extent.IsValid() ? extent.InsetByCopy(-margin, -margin) : BRect();
}

QRect Renderer::Dots(BRect pixels, double scale) {
    const auto dot = [scale](float edge) { return static_cast<int>(Nearest(edge * scale)); };
    return {QPoint(dot(pixels.left), dot(pixels.top)),
            QPoint(dot(pixels.right + 1) - 1, dot(pixels.bottom + 1) - 1)};
}

void Renderer::Paint(const DrawCommand& command, BPoint origin, const BRegion& clip) {
    m_command = &command;
    m_origin = origin;

    QRegion dots;
    // On paper views keep their fractional places, which whole pixels would cut into.
    const float slack = OnPaper() ? 0.5f : 0;
    for (BRect rect : clip.Rects())
        dots += Dots(rect.InsetByCopy(-slack, -slack), m_scale);
    m_visible = dots.boundingRect();

    // The painter keeps a font's engine only while it keeps the font itself, and setting one,
    // even the same again, makes it look the engine up anew. So the font is set before the state
    // is saved, where it outlasts the command, and only when it changes.
    if (const auto* text = std::get_if<shape::Text>(&command.shape)) {
        const QFont font = Typefaces::NativeFont(text->font, FontDots(*text));
        if (m_painter.font() != font)
            m_painter.setFont(font);
    }
    m_painter.save();
    if (NeedsClip(command, origin, clip, OnPaper()))
        m_painter.setClipRegion(dots);
    // Half-covered dots would not come back when they are inverted again.
    m_painter.setRenderHint(QPainter::Antialiasing, !Inverts());
    if (Inverts() && !OnPaper())
        m_painter.setCompositionMode(QPainter::CompositionMode_Difference);
    if (command.pen.mode == B_OP_BLEND)
        m_painter.setOpacity(kBlendOpacity);
    std::visit([this](const auto& shape) { Draw(shape); }, command.shape);
    m_painter.restore();
}

QColor Renderer::Ink(rgb_color color) const {
    if (Inverts())
        return OnPaper() ? Qt::black : Qt::white;
    return {color.red, color.green, color.blue, color.alpha};
}

QBrush Renderer::Brush() const {
    const pattern& texture = m_command->texture;
    const QColor high = Ink(m_command->pen.high);
    if (texture == B_SOLID_HIGH)
        return high;
    if (texture == B_SOLID_LOW)
        return Ink(m_command->pen.low);

    const QColor low =
        m_command->pen.mode == B_OP_COPY ? Ink(m_command->pen.low) : QColor(Qt::transparent);
    QImage tile(kPatternSide, kPatternSide, QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < kPatternSide; ++y) {
        for (int x = 0; x < kPatternSide; ++x)
            tile.setPixelColor(x, y, texture.IsHigh(x, y) ? high : low);
    }
    if (OnPaper())
        return tile.scaled(1, 1, Qt::IgnoreAspectRatio, Qt::SmoothTransformation).pixelColor(0, 0);

    // Tied to the view, so that it joins up with what was scrolled.
    const double side = std::max(1.0, Nearest(m_scale));
    QBrush brush(tile);
    brush.setTransform(QTransform::fromScale(side, side)
                           .translate(std::fmod(Nearest(m_origin.x), kPatternSide),
                                      std::fmod(Nearest(m_origin.y), kPatternSide)));
    return brush;
}

double Renderer::PenWidth() const {
    const double size = m_command->pen.size;
    if (OnPaper())
        return std::max(size, kPaperHairline) * m_scale;
    return std::max(1.0, size * m_scale);
}

QPointF Renderer::Corner(BPoint point, bool snap) const {
    const double x = static_cast<double>(point.x) + m_origin.x;
    const double y = static_cast<double>(point.y) + m_origin.y;
    if (OnPaper() || !snap)
        return QPointF(x, y) * m_scale;
    return {Nearest(Nearest(x) * m_scale), Nearest(Nearest(y) * m_scale)};
}

QPointF Renderer::Middle(BPoint point, bool snap) const {
    return Corner(point, snap) + QPointF(m_scale, m_scale) / 2;
}

QRectF Renderer::Area(BRect rect) const {
    return {Corner(rect.LeftTop()), Corner(rect.RightBottom() + BPoint(1, 1))};
}

QRectF Renderer::Outline(BRect rect) const {
    const QRectF area = Area(rect);
    const double exact = (PenWidth() - m_scale) / 2;
    const double before = OnPaper() ? exact : std::ceil(exact);
    const double after = OnPaper() ? exact : std::floor(exact);
    return area.adjusted(-before, -before, after, after);
}

QRectF Renderer::CurveBox(BRect rect) const {
    if (m_command->filled)
        return Area(rect);
    const double half = PenWidth() / 2;
    return Outline(rect).adjusted(half, half, -half, -half);
}

void Renderer::FillArea(const QRectF& area, const QBrush& brush) {
    // Views can be far larger than the painter's coordinates reach.
    const QRectF shown = area & m_visible;
    if (shown.isEmpty())
        return;
    if (OnPaper())
        m_painter.fillRect(shown, brush);
    else if (brush.style() == Qt::SolidPattern)
        m_painter.fillRect(shown.toRect(), brush.color());
    else
        m_painter.fillRect(shown.toRect(), brush);
}

void Renderer::DrawPath(const QPainterPath& path) {
    if (m_command->filled)
        m_painter.fillPath(path, Brush());
    else
        m_painter.strokePath(path,
                             {Brush(), PenWidth(), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin});
}

void Renderer::Draw(const shape::Rect& shape) {
    const QBrush brush = Brush();
    if (m_command->filled) {
        FillArea(Area(shape.rect), brush);
        return;
    }
    const QRectF outer = Outline(shape.rect);
    const double pen = OnPaper() ? PenWidth() : Nearest(PenWidth());
    const QRectF inner = outer.adjusted(pen, pen, -pen, -pen);
    if (inner.isEmpty()) {
        FillArea(outer, brush);
        return;
    }
    // Four strips that do not overlap, or inverting would miss the corners.
    FillArea({outer.left(), outer.top(), outer.width(), pen}, brush);
    FillArea({outer.left(), inner.bottom(), outer.width(), pen}, brush);
    FillArea({outer.left(), inner.top(), pen, inner.height()}, brush);
    FillArea({inner.right(), inner.top(), pen, inner.height()}, brush);
}

void Renderer::Draw(const shape::RoundRect& shape) {
    // The radii are those of the pen's path, which a fill surrounds by half a pixel.
    const double growth = m_command->filled ? 0.5 : 0;
    QPainterPath path;
    path.addRoundedRect(CurveBox(shape.rect), (shape.xRadius + growth) * m_scale,
                        (shape.yRadius + growth) * m_scale);
    DrawPath(path);
}

void Renderer::Draw(const shape::Arc& shape) {
    const QRectF box = CurveBox(shape.rect);
    QPainterPath path;
    if (std::abs(shape.span) >= 360) {
        path.addEllipse(box);
    } else {
        if (m_command->filled)
            path.moveTo(box.center());
        else
            path.arcMoveTo(box, shape.start);
        path.arcTo(box, shape.start, shape.span);
    }
    DrawPath(path);
}

void Renderer::Draw(const shape::Line& shape) {
    const QPointF from = Middle(shape.from);
    const QPointF to = Middle(shape.to);
    if (from.x() == to.x() || from.y() == to.y()) {
        FillArea(Outline(Around(shape.from, shape.to)), Brush());
        return;
    }
    QPainterPath path(from);
    path.lineTo(to);
    DrawPath(path);
}

void Renderer::Draw(const shape::Polygon& shape) {
    // A pen of a fractional size draws symbols, whose proportions matter more than crisp edges.
    const float penSize = m_command->pen.size;
    const bool snap = m_command->filled || penSize == std::floor(penSize);
    QPolygonF corners;
    for (BPoint point : shape.points)
        corners << Middle(point, snap);
    QPainterPath path;
    path.addPolygon(corners);
    if (shape.closed)
        path.closeSubpath();

    DrawPath(path);
    // Like a rectangle, a filled polygon includes its edges.
    if (m_command->filled && !Inverts())
        m_painter.strokePath(path, {Brush(), m_scale, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin});
}

int Renderer::FontDots(const shape::Text& shape) const {
    // Fonts come in whole dots only; the painter makes up the difference.
    return std::max(1, static_cast<int>(Nearest(shape.font.Size() * m_scale)));
}

void Renderer::Draw(const shape::Text& shape) {
    const double size = shape.font.Size() * m_scale;
    const int dots = FontDots(shape);
    const QPointF start(Corner(shape.baseline, false).x(), Corner(shape.baseline).y());

    m_painter.translate(start);
    m_painter.rotate(-shape.font.Rotation());
    m_painter.scale(size / dots, size / dots);
    m_painter.setPen(Ink(m_command->pen.high));
    m_painter.drawText(QPointF(), Typefaces::NativeText(shape.text));
}

void Renderer::Draw(const shape::Image& shape) {
    const QRectF target = Area(shape.destination);
    const QRectF source(shape.source.left, shape.source.top, shape.source.IntegerWidth() + 1,
                        shape.source.IntegerHeight() + 1);
    if (target.isEmpty() || source.isEmpty())
        return;
    const QSizeF whole(shape.artwork->Bounds().Width() + 1, shape.artwork->Bounds().Height() + 1);
    const auto needed = [](double dots) { return qRound(std::min(dots, 1e6)); };
    QImage image =
        shape.artwork->BestFor(needed(whole.width() * target.width() / source.width()),
                               needed(whole.height() * target.height() / source.height()));
    if (m_command->pen.mode == B_OP_BLEND)
        image = Greyed(std::move(image));

    const QRectF part =
        QTransform::fromScale(image.width() / whole.width(), image.height() / whole.height())
            .mapRect(source);
    // Enlarged by a whole factor, pixels look better square than blurred.
    const double factor = target.width() / part.width();
    m_painter.setRenderHint(QPainter::SmoothPixmapTransform, factor != std::floor(factor));
    m_painter.drawImage(target, image, part);
}
