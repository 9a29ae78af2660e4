/*
 * Keeps the drawing state behind a Graphics object and turns shapes into painting. Outlines and
 * solid shapes take the same way: each is wrapped with the current pen and a texture in a
 * DrawCommand, whose last value tells them apart, and goes to Paint.
 */
#pragma once

#include "platform/interface/Canvas.h"
#include "platform/interface/DrawCommand.h"
#include "platform/interface/Graphics.h"

#include <optional>

struct Graphics::Private {
    struct State {
        Pen pen;
        BPoint location;
        BFont font;
        std::optional<BRegion> clip;
    };

    explicit Private(const Graphics& graphics) : owner(graphics) {}

    /// The picture, page or window that drawing goes to now, with the view's own clipping applied.
    PaintTarget Target() const;
    void Paint(const DrawCommand& command) const;
    void Stroke(Shape shape, pattern texture = B_SOLID_HIGH) const {
        Paint({std::move(shape), state.pen, texture, false});
    }
    void Fill(Shape shape, pattern texture = B_SOLID_HIGH) const {
        Paint({std::move(shape), state.pen, texture, true});
    }

    // Held by reference, so the owner has to outlive this object.
    const Graphics& owner;
    State state;
    std::vector<State> saved;
    std::optional<PaintTarget> redirection;
    BPicture* picture = nullptr;
    std::unique_ptr<Canvas> recorder;
};
