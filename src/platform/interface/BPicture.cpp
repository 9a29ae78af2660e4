/*
 * Records paint commands with their origin and clip, and replays them shifted onto another canvas,
 * sharing the unchanging steps between copies of a picture.
 */
#include "platform/interface/BPicture.h"

#include "platform/interface/Canvas.h"
#include "platform/interface/DrawCommand.h"

struct BPicture::Step {
    DrawCommand command;
    BPoint origin;
    BRegion clip;
};

class BPicture::Recorder : public Canvas {
public:
    explicit Recorder(BPicture& picture) : m_picture(picture) {}

    void Paint(const DrawCommand& command, BPoint origin, const BRegion& clip) override {
        m_picture.m_steps.push_back(std::make_shared<const Step>(Step{command, origin, clip}));
    }

private:
    // A reference, so the picture must stay in place for as long as its canvas is used.
    BPicture& m_picture;
};

std::unique_ptr<Canvas> BPicture::Record() {
    m_steps.clear();
    return std::make_unique<Recorder>(*this);
}

void BPicture::Play(const PaintTarget& target, BPoint origin) const {
    if (!target.canvas)
        return;
    // A command recorded at (5, 5) and played with offset (110, 0) is painted at (115, 5).
    const BPoint offset = target.origin + origin;
    // A copy, as the target may be recording into this very picture.
    for (const auto& step : std::vector(m_steps)) {
        BRegion clip = step->clip;
        clip.OffsetBy(offset);
        clip.IntersectWith(&target.clip);
        if (!clip.IsEmpty())
            target.canvas->Paint(step->command, step->origin + offset, clip);
    }
}
