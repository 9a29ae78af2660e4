/*
 * Turns each drawing call into a DrawCommand and passes it on at once. Convenience overloads fill
 * in the pen location, the bitmap's bounds or a full circle and end in one general version.
 * Commands hold copies of points, text and font, so they can be replayed after the caller's data
 * is gone. CopyBits stands apart: it moves pixels already on the canvas and asks for the rest to
 * be drawn again.
 */
#include "platform/interface/BBitmap.h"
#include "platform/interface/BPicture.h"
#include "platform/interface/BPolygon.h"
#include "platform/interface/GraphicsPrivate.h"

#include <algorithm>
#include <cstring>

namespace {

constexpr float kFullCircle = 360;

shape::Polygon MakePolygon(const BPoint* points, int32 count, bool closed) {
    // A negative count gives an empty polygon instead of a backward range.
    return {{points, points + std::max(count, 0)}, closed};
}

} // namespace

void Graphics::StrokeLine(BPoint to, pattern texture) {
    StrokeLine(PenLocation(), to, texture);
}

void Graphics::StrokeLine(BPoint from, BPoint to, pattern texture) {
    m_private->Stroke(shape::Line{from, to}, texture);
    // Moving the pen lets calls with just an end point form a path: from (0, 0), lines to (10, 0)
    // and (10, 10) join at the corner.
    MovePenTo(to);
}

void Graphics::AddLine(BPoint from, BPoint to, rgb_color color) {
    // The colour goes into a copy of the pen, so the view's high colour and pen location stay as
    // they were.
    Pen pen = m_private->state.pen;
    pen.high = color;
    m_private->Paint({shape::Line{from, to}, pen});
}

void Graphics::StrokeRect(BRect rect, pattern texture) {
    m_private->Stroke(shape::Rect{rect}, texture);
}

void Graphics::FillRect(BRect rect, pattern texture) {
    m_private->Fill(shape::Rect{rect}, texture);
}

void Graphics::FillRegion(const BRegion* region, pattern texture) {
    for (BRect rect : region->Rects())
        FillRect(rect, texture);
}

void Graphics::InvertRect(BRect rect) {
    // A fresh pen keeps the view's colours and drawing mode out of it; the clipping still applies
    // through Paint.
    m_private->Paint({shape::Rect{rect}, Pen{.mode = B_OP_INVERT}, B_SOLID_HIGH, true});
}

void Graphics::EraseRect(BRect rect, rgb_color color) {
    // The fresh pen also brings B_OP_COPY, whatever drawing mode the view has set.
    m_private->Paint({shape::Rect{rect}, Pen{.high = color}, B_SOLID_HIGH, true});
}

void Graphics::StrokeRoundRect(BRect rect, float xRadius, float yRadius, pattern texture) {
    m_private->Stroke(shape::RoundRect{rect, xRadius, yRadius}, texture);
}

void Graphics::FillRoundRect(BRect rect, float xRadius, float yRadius, pattern texture) {
    m_private->Fill(shape::RoundRect{rect, xRadius, yRadius}, texture);
}

void Graphics::StrokeEllipse(BRect rect, pattern texture) {
    StrokeArc(rect, 0, kFullCircle, texture);
}

void Graphics::FillEllipse(BRect rect, pattern texture) {
    FillArc(rect, 0, kFullCircle, texture);
}

void Graphics::StrokeArc(BRect rect, float start, float span, pattern texture) {
    m_private->Stroke(shape::Arc{rect, start, span}, texture);
}

void Graphics::FillArc(BRect rect, float start, float span, pattern texture) {
    m_private->Fill(shape::Arc{rect, start, span}, texture);
}

void Graphics::StrokeTriangle(BPoint a, BPoint b, BPoint c, pattern texture) {
    m_private->Stroke(shape::Polygon{{a, b, c}, true}, texture);
}

void Graphics::FillTriangle(BPoint a, BPoint b, BPoint c, pattern texture) {
    m_private->Fill(shape::Polygon{{a, b, c}, true}, texture);
}

void Graphics::StrokePolygon(const BPolygon* polygon, bool closed, pattern texture) {
    // The polygon is read without a null check, unlike bitmaps and pictures, so callers must pass
    // a real one.
    m_private->Stroke(shape::Polygon{polygon->Points(), closed}, texture);
}

void Graphics::StrokePolygon(const BPoint* points, int32 count, bool closed, pattern texture) {
    m_private->Stroke(MakePolygon(points, count, closed), texture);
}

void Graphics::FillPolygon(const BPolygon* polygon, pattern texture) {
    m_private->Fill(shape::Polygon{polygon->Points(), true}, texture);
}

void Graphics::FillPolygon(const BPoint* points, int32 count, pattern texture) {
    m_private->Fill(MakePolygon(points, count, true), texture);
}

void Graphics::DrawString(const char* text) {
    DrawString(text, PenLocation());
}

void Graphics::DrawString(const char* text, int32 length) {
    DrawString(text, length, PenLocation());
}

void Graphics::DrawString(const char* text, BPoint baseline) {
    DrawString(text, text ? static_cast<int32>(std::strlen(text)) : 0, baseline);
}

void Graphics::DrawString(const char* text, int32 length, BPoint baseline) {
    // The text ends at `length` or at the first zero byte, whichever comes first, so too large a
    // length does no harm to a terminated string.
    if (text && length > 0)
        m_private->Fill(shape::Text{std::string(text, strnlen(text, length)), baseline, Font()});
    // The pen moves even when nothing can be painted: a width of 35 from (10, 20) leaves it at
    // (45, 20).
    MovePenTo(baseline + BPoint(StringWidth(text, length), 0));
}

void Graphics::DrawBitmap(const BBitmap* bitmap) {
    DrawBitmap(bitmap, PenLocation());
}

void Graphics::DrawBitmap(const BBitmap* bitmap, BPoint leftTop) {
    if (bitmap)
        DrawBitmap(bitmap, bitmap->Bounds().OffsetToCopy(leftTop));
}

void Graphics::DrawBitmap(const BBitmap* bitmap, BRect destination) {
    if (bitmap)
        DrawBitmap(bitmap, bitmap->Bounds(), destination);
}

void Graphics::DrawBitmap(const BBitmap* bitmap, BRect source, BRect destination) {
    if (!bitmap || !bitmap->IsValid())
        return;
    // `source` is in the bitmap's coordinates, while the command counts from the image's corner:
    // with bounds that start at 10, a source from 15 to 24 becomes 5 to 14.
    source.OffsetBy(-bitmap->Bounds().LeftTop());
    m_private->Fill(shape::Image{bitmap->Snapshot(), source, destination});
}

void Graphics::DrawPicture(const BPicture* picture) {
    DrawPicture(picture, PenLocation());
}

void Graphics::DrawPicture(const BPicture* picture, BPoint origin) {
    // Playing into the current target means that a picture drawn during a recording becomes part
    // of that recording.
    if (picture)
        picture->Play(m_private->Target(), origin);
}

void Graphics::CopyBits(BRect source, BRect destination) {
    const PaintTarget target = m_private->Target();
    if (!target.canvas || !source.IsValid())
        return;
    source = PixelRect(source.OffsetByCopy(target.origin));
    destination = PixelRect(destination.OffsetByCopy(target.origin));
    // Only the corners set the offset; a destination of another size changes how much is wanted,
    // not the scale.
    const BPoint offset = destination.LeftTop() - source.LeftTop();

    BRegion wanted = target.clip;
    wanted.IntersectWith(destination);
    BRegion movable = wanted;
    // Shifts the wanted area back to where its pixels come from, then keeps what lies in both the
    // source and the clip. With a clip from 0 to 99, moving 20 to 119 up to 0 to 99 can use the
    // pixels from 20 to 99.
    movable.OffsetBy(-offset);
    movable.IntersectWith(source);
    movable.IntersectWith(&target.clip);
    // In that example the moved pixels land on 0 to 79, and 80 to 99 remain to be drawn. A canvas
    // that cannot move pixels leaves the whole wanted area to be invalidated.
    if (target.canvas->MovePixels(movable, offset)) {
        movable.OffsetBy(offset);
        wanted.Exclude(&movable);
    }
    for (BRect rect : wanted.Rects())
        InvalidateArea(rect.OffsetByCopy(-target.origin));
}
