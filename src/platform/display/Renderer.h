#pragma once

#include "platform/interface/BRegion.h"
#include "platform/interface/DrawCommand.h"

#include <QBrush>
#include <QRectF>

class QPainter;
class QPainterPath;

/// Carries out drawing commands with a painter whose unit is the device's dot.
class Renderer {
public:
    enum class Medium {
        /// Straight edges fall on whole dots.
        Pixels,
        /// Nothing is rounded, and a pattern is an even shade.
        Paper,
    };

    /// `scale` is the dots to a view's pixel.
    Renderer(QPainter& painter, double scale, Medium medium);

    /// No less than the command can touch, in its own coordinates.
    static BRect Extent(const DrawCommand& command);
    /// The dots that whole pixels cover.
    static QRect Dots(BRect pixels, double scale);

    void Paint(const DrawCommand& command, BPoint origin, const BRegion& clip);

private:
    void Draw(const shape::Rect& shape);
    void Draw(const shape::RoundRect& shape);
    void Draw(const shape::Arc& shape);
    void Draw(const shape::Line& shape);
    void Draw(const shape::Polygon& shape);
    void Draw(const shape::Text& shape);
    void Draw(const shape::Image& shape);

    bool OnPaper() const { return m_medium == Medium::Paper; }
    bool Inverts() const { return m_command->pen.mode == B_OP_INVERT; }
    QColor Ink(rgb_color color) const;
    QBrush Brush() const;
    double PenWidth() const;
    /// The whole dots to the em of the font that the text is drawn in.
    int FontDots(const shape::Text& shape) const;

    /// The top-left corner of the point's pixel, and its middle.
    QPointF Corner(BPoint point, bool snap = true) const;
    QPointF Middle(BPoint point, bool snap = true) const;
    /// What a fill of `rect` covers, and what a pen that follows its edge covers.
    QRectF Area(BRect rect) const;
    QRectF Outline(BRect rect) const;
    /// The outer edge for a fill, the pen's path for a stroke.
    QRectF CurveBox(BRect rect) const;

    void FillArea(const QRectF& area, const QBrush& brush);
    void DrawPath(const QPainterPath& path);

    QPainter& m_painter;
    const double m_scale;
    const Medium m_medium;
    const DrawCommand* m_command = nullptr;
    BPoint m_origin;
    QRectF m_visible;
};
