#pragma once

#include "platform/interface/BFont.h"
#include "platform/interface/BRegion.h"
#include "platform/interface/GraphicsDefs.h"

#include <memory>

class BBitmap;
class BPicture;
class BPolygon;
struct PaintTarget;

/// The drawing half of `BView`: pen, colours, font and every drawing call, in the view's own
/// coordinates. Whole coordinates are the centres of pixels. The state stays until it is changed.
/// With nowhere to draw the calls do nothing, and measuring still works.
class Graphics {
public:
    virtual ~Graphics();

    virtual void SetHighColor(rgb_color color);
    void SetHighColor(uint8 red, uint8 green, uint8 blue, uint8 alpha = 255);
    rgb_color HighColor() const;
    virtual void SetLowColor(rgb_color color);
    void SetLowColor(uint8 red, uint8 green, uint8 blue, uint8 alpha = 255);
    rgb_color LowColor() const;
    void SetDrawingMode(drawing_mode mode);
    drawing_mode DrawingMode() const;
    /// 0 is the thinnest line that the device can show.
    void SetPenSize(float size);
    float PenSize() const;
    void MovePenTo(BPoint point);
    void MovePenTo(float x, float y) { MovePenTo(BPoint(x, y)); }
    void MovePenBy(float x, float y) { MovePenTo(PenLocation() + BPoint(x, y)); }
    BPoint PenLocation() const;

    virtual void SetFont(const BFont* font, uint32 mask = B_FONT_ALL);
    void SetFontSize(float size);
    void GetFont(BFont* font) const { *font = Font(); }
    const BFont& Font() const;
    void GetFontHeight(font_height* height) const { Font().GetHeight(height); }
    float StringWidth(const char* text) const { return Font().StringWidth(text); }
    float StringWidth(const char* text, int32 length) const {
        return Font().StringWidth(text, length);
    }

    /// Saves all of the above and the clipping. See `SavedGraphicsState`.
    void PushState();
    void PopState();

    /// Narrows drawing to `region`, within what was in force at `PushState`. Null widens it again.
    void ConstrainClippingRegion(const BRegion* region);
    /// What a drawing call would reach now; inside `Draw`, no more than what is being updated.
    void GetClippingRegion(BRegion* region) const;

    /// Both leave the pen at the line's end.
    void StrokeLine(BPoint to, pattern texture = B_SOLID_HIGH);
    void StrokeLine(BPoint from, BPoint to, pattern texture = B_SOLID_HIGH);
    void BeginLineArray(int32 count) {}
    void AddLine(BPoint from, BPoint to, rgb_color color);
    void EndLineArray() {}

    void StrokeRect(BRect rect, pattern texture = B_SOLID_HIGH);
    void FillRect(BRect rect, pattern texture = B_SOLID_HIGH);
    void FillRegion(const BRegion* region, pattern texture = B_SOLID_HIGH);
    void InvertRect(BRect rect);
    /// Fills with `color` whatever the pen is, and leaves the pen alone.
    void EraseRect(BRect rect, rgb_color color);
    void StrokeRoundRect(BRect rect, float xRadius, float yRadius, pattern texture = B_SOLID_HIGH);
    void FillRoundRect(BRect rect, float xRadius, float yRadius, pattern texture = B_SOLID_HIGH);

    void StrokeEllipse(BRect rect, pattern texture = B_SOLID_HIGH);
    void FillEllipse(BRect rect, pattern texture = B_SOLID_HIGH);
    /// Degrees count counter-clockwise from three o'clock.
    void StrokeArc(BRect rect, float start, float span, pattern texture = B_SOLID_HIGH);
    void FillArc(BRect rect, float start, float span, pattern texture = B_SOLID_HIGH);

    void StrokeTriangle(BPoint a, BPoint b, BPoint c, pattern texture = B_SOLID_HIGH);
    void FillTriangle(BPoint a, BPoint b, BPoint c, pattern texture = B_SOLID_HIGH);
    void StrokePolygon(const BPolygon* polygon, bool closed = true, pattern texture = B_SOLID_HIGH);
    void StrokePolygon(const BPoint* points, int32 count, bool closed = true,
                       pattern texture = B_SOLID_HIGH);
    void FillPolygon(const BPolygon* polygon, pattern texture = B_SOLID_HIGH);
    void FillPolygon(const BPoint* points, int32 count, pattern texture = B_SOLID_HIGH);

    /// Letters stand on the top edge of the baseline's pixel row. The pen ends up behind the text.
    void DrawString(const char* text);
    void DrawString(const char* text, int32 length);
    void DrawString(const char* text, BPoint baseline);
    void DrawString(const char* text, int32 length, BPoint baseline);

    /// A null bitmap or picture draws nothing.
    void DrawBitmap(const BBitmap* bitmap);
    void DrawBitmap(const BBitmap* bitmap, BPoint leftTop);
    void DrawBitmap(const BBitmap* bitmap, BRect destination);
    void DrawBitmap(const BBitmap* bitmap, BRect source, BRect destination);

    /// Until `EndPicture`, which hands the picture back, drawing goes into it and nowhere else.
    /// This needs no window.
    void BeginPicture(BPicture* picture);
    BPicture* EndPicture();
    void DrawPicture(const BPicture* picture);
    void DrawPicture(const BPicture* picture, BPoint origin);

    /// Moves pixels without scaling. What cannot be had from the source is drawn afresh.
    void CopyBits(BRect source, BRect destination);

    /// Drawing is never queued, so there is nothing to wait for.
    void Flush() const {}
    void Sync() const {}

    /// Sends drawing to a page or a bitmap in place of the window. Null ends that.
    void RedirectDrawing(const PaintTarget* target);
    bool IsRedirected() const;

protected:
    Graphics();

    /// The view's place on its window's canvas; no canvas when it is detached or hidden.
    virtual PaintTarget WindowTarget() const = 0;
    /// Asks for `rect` to be drawn again.
    virtual void InvalidateArea(BRect rect) = 0;

private:
    struct Private;

    std::unique_ptr<Private> m_private;
};

/// Puts pen, colours, font and clipping back at the end of the scope.
class SavedGraphicsState {
public:
    explicit SavedGraphicsState(Graphics* graphics) : m_graphics(graphics) {
        graphics->PushState();
    }
    ~SavedGraphicsState() { m_graphics->PopState(); }
    SavedGraphicsState(const SavedGraphicsState&) = delete;
    SavedGraphicsState& operator=(const SavedGraphicsState&) = delete;

private:
    Graphics* m_graphics;
};
