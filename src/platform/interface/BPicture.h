#pragma once

#include "platform/support/BPoint.h"

#include <memory>
#include <vector>

class Canvas;
struct PaintTarget;

/// Drawing recorded between `BView::BeginPicture` and `EndPicture`. It plays back as sharp as its
/// target allows, and does not need the bitmaps that were drawn into it. Copies are cheap.
class BPicture {
public:
    bool IsEmpty() const { return m_steps.empty(); }

    /// Empties the picture, and gives a canvas that adds to it.
    std::unique_ptr<Canvas> Record();
    void Play(const PaintTarget& target, BPoint origin) const;

private:
    struct Step;
    class Recorder;

    std::vector<std::shared_ptr<const Step>> m_steps;
};
