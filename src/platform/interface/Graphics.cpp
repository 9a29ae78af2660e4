/*
 * Holds a view's drawing state and decides where its drawing goes. Each command passes through
 * Paint, which asks Target for the canvas, origin and clip of that moment. PushState and PopState
 * keep whole copies of the state on a stack, and the clipping builds on the copy saved last.
 */
#include "platform/interface/BPicture.h"
#include "platform/interface/GraphicsPrivate.h"

#include <algorithm>
#include <utility>

namespace {

// As far as a float still counts whole pixels.
constexpr BRect kEverywhere(-4e6f, -4e6f, 4e6f, 4e6f);

} // namespace

PaintTarget Graphics::Private::Target() const {
    // A picture being recorded comes before a redirection, and that before the window.
    PaintTarget target = recorder      ? PaintTarget{recorder.get(), B_ORIGIN, kEverywhere}
                         : redirection ? *redirection
                                       : owner.WindowTarget();
    if (state.clip) {
        // The state's clip is in the view's coordinates, so a copy is shifted: with the origin at
        // 20, a clip from 0 to 9 covers 20 to 29 on the canvas.
        BRegion clip = *state.clip;
        clip.OffsetBy(target.origin);
        target.clip.IntersectWith(&clip);
    }
    return target;
}

void Graphics::Private::Paint(const DrawCommand& command) const {
    const PaintTarget target = Target();
    if (target.canvas && !target.clip.IsEmpty())
        target.canvas->Paint(command, target.origin, target.clip);
}

Graphics::Graphics() : m_private(std::make_unique<Private>(*this)) {}

Graphics::~Graphics() = default;

void Graphics::SetHighColor(rgb_color color) {
    m_private->state.pen.high = color;
}

void Graphics::SetHighColor(uint8 red, uint8 green, uint8 blue, uint8 alpha) {
    // Goes through the virtual overload, so a subclass that overrides it sees this call too.
    SetHighColor(rgb_color{red, green, blue, alpha});
}

rgb_color Graphics::HighColor() const {
    return m_private->state.pen.high;
}

void Graphics::SetLowColor(rgb_color color) {
    m_private->state.pen.low = color;
}

void Graphics::SetLowColor(uint8 red, uint8 green, uint8 blue, uint8 alpha) {
    SetLowColor(rgb_color{red, green, blue, alpha});
}

rgb_color Graphics::LowColor() const {
    return m_private->state.pen.low;
}

void Graphics::SetDrawingMode(drawing_mode mode) {
    m_private->state.pen.mode = mode;
}

drawing_mode Graphics::DrawingMode() const {
    return m_private->state.pen.mode;
}

void Graphics::SetPenSize(float size) {
    m_private->state.pen.size = std::max(0.0f, size);
}

float Graphics::PenSize() const {
    return m_private->state.pen.size;
}

void Graphics::MovePenTo(BPoint point) {
    m_private->state.location = point;
}

BPoint Graphics::PenLocation() const {
    return m_private->state.location;
}

void Graphics::SetFont(const BFont* font, uint32 mask) {
    if (font)
        m_private->state.font.SetTo(*font, mask);
}

void Graphics::SetFontSize(float size) {
    BFont font = Font();
    font.SetSize(size);
    SetFont(&font, B_FONT_SIZE);
}

const BFont& Graphics::Font() const {
    return m_private->state.font;
}

void Graphics::PushState() {
    m_private->saved.push_back(m_private->state);
}

void Graphics::PopState() {
    // A pop without a matching push leaves the state as it is.
    if (m_private->saved.empty())
        return;
    m_private->state = std::move(m_private->saved.back());
    m_private->saved.pop_back();
}

void Graphics::ConstrainClippingRegion(const BRegion* region) {
    std::optional<BRegion>& clip = m_private->state.clip;
    // Starts again from the saved clip, so a second call replaces the first instead of narrowing
    // it further. With 0 to 99 saved, a region from 50 to 149 leaves 50 to 99.
    clip = m_private->saved.empty() ? std::nullopt : m_private->saved.back().clip;
    if (region && clip)
        clip->IntersectWith(region);
    else if (region)
        clip = *region;
}

void Graphics::GetClippingRegion(BRegion* region) const {
    const PaintTarget target = m_private->Target();
    *region = target.canvas ? target.clip : BRegion();
    region->OffsetBy(-target.origin);
}

void Graphics::BeginPicture(BPicture* picture) {
    // Recordings do not nest: a second call replaces the picture, and null stops recording.
    m_private->picture = picture;
    m_private->recorder = picture ? picture->Record() : nullptr;
}

BPicture* Graphics::EndPicture() {
    m_private->recorder.reset();
    return std::exchange(m_private->picture, nullptr);
}

void Graphics::RedirectDrawing(const PaintTarget* target) {
    // The target is copied, but its canvas is held by bare pointer and must last until the
    // redirection ends.
    m_private->redirection = target ? std::optional(*target) : std::nullopt;
}

bool Graphics::IsRedirected() const {
    return m_private->redirection.has_value();
}
