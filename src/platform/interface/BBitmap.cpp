/*
 * Holds a picture as pixels, as a source artwork, or as both. `Pixels` draws the source into
 * `m_bits` when they are first needed, and opening the pixels for writing drops the source, so
 * that the two cannot disagree. Views draw through `Offscreen`, which takes that same path.
 */
#include "platform/interface/BBitmap.h"

#include "platform/app/BMessage.h"
#include "platform/display/Artwork.h"
#include "platform/display/PixelBuffer.h"
#include "platform/interface/BView.h"
#include "platform/interface/Canvas.h"
#include "platform/interface/DrawCommand.h"
#include "platform/interface/Palette.h"
#include "platform/interface/ViewRedirection.h"

#include <algorithm>
#include <cstring>
#include <mutex>

namespace {

constexpr float kLargestSide = 16384;

constexpr const char* kFrameField = "_frame";
constexpr const char* kSpaceField = "_cspace";
constexpr const char* kDataField = "_data";
constexpr const char* kSourceField = "svg";

// Takes the space as a number, so that one read from an archive is checked before it is cast. A
// width of 16383 means 16384 pixels; a square of that side at four bytes a pixel takes 1073741824
// bytes, which an int32 still holds.
bool CanHold(BRect bounds, int32 space) {
    return bounds.IsValid() && bounds.Width() < kLargestSide && bounds.Height() < kLargestSide &&
           space >= B_CMAP8 && space <= B_RGBA32;
}

} // namespace

class BBitmap::Offscreen : public Canvas {
public:
    explicit Offscreen(BBitmap& bitmap) : m_bitmap(bitmap) {}

    void Paint(const DrawCommand& command, BPoint origin, const BRegion& clip) override {
        // Called for its effect: it fills the pixels and drops the source, which `Snapshot` would
        // otherwise return without the new drawing.
        m_bitmap.Bits();
        m_bitmap.Pixels().Paint(command, origin, clip);
    }

    // Recursive, so a thread may lock again while it holds the lock; each `Lock` needs its own
    // `Unlock`.
    std::recursive_mutex lock;
    std::vector<std::unique_ptr<BView>> views;

private:
    BBitmap& m_bitmap;
};

BBitmap::BBitmap(BRect bounds, color_space space, bool acceptsViews, bool) {
    Allocate(bounds, space);
    if (acceptsViews && IsValid())
        m_offscreen = std::make_unique<Offscreen>(*this);
}

// The source is shared and the pixels are copied. Without an `Offscreen` the copy takes no views,
// and its `Lock` returns false.
BBitmap::BBitmap(const BBitmap& other)
    : m_bounds(other.m_bounds), m_space(other.m_space), m_bits(other.m_bits),
      m_source(other.m_source) {}

BBitmap::BBitmap(const BMessage* archive) {
    if (!archive)
        return;
    BRect frame;
    int32 space = B_RGBA32;
    archive->FindRect(kFrameField, &frame);
    const bool hasSpace = archive->FindInt32(kSpaceField, &space) == B_OK;

    const char* svg = nullptr;
    if (archive->FindString(kSourceField, &svg) == B_OK)
        m_source = Artwork::FromSvg(svg);
    // An archive with a source but no colour space takes its size from the source, whatever frame
    // it names.
    if (m_source && !hasSpace) {
        frame = m_source->Bounds();
        space = B_RGBA32;
    }
    if (!CanHold(frame, space)) {
        m_source.reset();
        return;
    }
    m_bounds = frame;
    m_space = static_cast<color_space>(space);
    if (m_source)
        return;

    const void* data = nullptr;
    ssize_t size = 0;
    // The size must match exactly what the bounds and space set above call for; otherwise the
    // bitmap goes back to being invalid.
    if (archive->FindData(kDataField, B_RAW_TYPE, &data, &size) == B_OK && size == BitsLength())
        m_bits.assign(static_cast<const uint8*>(data), static_cast<const uint8*>(data) + size);
    else
        Allocate(BRect(), B_NO_COLOR_SPACE);
}

BBitmap::~BBitmap() = default;

std::unique_ptr<BBitmap> BBitmap::FromArtwork(std::shared_ptr<const Artwork> artwork) {
    if (!artwork || !CanHold(artwork->Bounds(), B_RGBA32))
        return nullptr;
    // Starts without pixels, because `Pixels` draws the source only while `m_bits` is empty.
    auto bitmap = std::make_unique<BBitmap>(BRect(), B_NO_COLOR_SPACE);
    bitmap->m_bounds = artwork->Bounds();
    bitmap->m_space = B_RGBA32;
    bitmap->m_source = std::move(artwork);
    return bitmap;
}

std::unique_ptr<BBitmap> BBitmap::FromSvg(std::string_view source) {
    return FromArtwork(Artwork::FromSvg(source));
}

std::unique_ptr<BBitmap> BBitmap::FromFile(const char* path) {
    return FromArtwork(Artwork::FromFile(path));
}

void BBitmap::Allocate(BRect bounds, color_space space) {
    const bool valid = CanHold(bounds, space);
    m_bounds = valid ? bounds : BRect();
    m_space = valid ? space : B_NO_COLOR_SPACE;
    // `BitsLength` and `BlankByte` read the bounds and the space, so both are set first.
    m_bits.assign(BitsLength(), BlankByte());
}

uint8 BBitmap::BlankByte() const {
    return m_space == B_CMAP8 ? B_TRANSPARENT_MAGIC_CMAP8 : 0;
}

status_t BBitmap::Archive(BMessage* archive, bool) const {
    if (!archive || !IsValid())
        return B_BAD_VALUE;
    archive->AddString("class", "BBitmap");
    archive->AddRect(kFrameField, m_bounds);
    archive->AddInt32(kSpaceField, m_space);
    // A source without SVG text is archived as pixels, which the const `Bits` draws without giving
    // up the source.
    if (m_source && !m_source->Svg().empty())
        return archive->AddString(kSourceField, m_source->Svg().c_str());
    return archive->AddData(kDataField, B_RAW_TYPE, Bits(), BitsLength());
}

int32 BBitmap::BytesPerRow() const {
    return PixelBuffer::BytesPerRow(PixelWidth(), m_space);
}

// Bounds from 0, 0 to 9, 4 hold 10 by 5 pixels. In `B_CMAP8` a row of 10 bytes is padded to 12,
// which makes 60 bytes.
int32 BBitmap::BitsLength() const {
    return BytesPerRow() * PixelHeight();
}

// The result points into `m_bits` and owns nothing. It is made after the buffer has its size,
// since `assign` may move the memory.
PixelBuffer BBitmap::Pixels() const {
    const bool pending = m_source && m_bits.empty();
    if (pending)
        m_bits.assign(BitsLength(), BlankByte());
    const PixelBuffer pixels{m_bits.data(), PixelWidth(), PixelHeight(), m_space};
    if (pending)
        pixels.Import(*m_source);
    return pixels;
}

void* BBitmap::Bits() {
    // The pixels must be filled before the source goes, as nothing could draw them afterwards.
    void* bits = Pixels().bits;
    m_source.reset();
    return bits;
}

const void* BBitmap::Bits() const {
    return Pixels().bits;
}

void BBitmap::SetBits(const void* data, int32 length, int32 offset, color_space space) {
    if (!data || length <= 0 || offset < 0 || offset >= BitsLength())
        return;
    uint8* start = static_cast<uint8*>(Bits()) + offset;
    if (space == m_space) {
        std::memmove(start, data, std::min(length, BitsLength() - offset));
        return;
    }
    // Rows in another space go into a scratch bitmap of that space, are converted, and are then
    // copied as bytes of this one.
    BBitmap given(m_bounds, space);
    if (!given.IsValid())
        return;
    given.SetBits(data, length, 0, space);
    BBitmap converted(m_bounds, m_space);
    converted.ImportBits(&given);
    // Only whole rows count. For 10 by 5 pixels, 100 bytes of `B_RGB32` at 40 a row give 2 rows,
    // which become 24 bytes in `B_CMAP8`.
    const int32 rows = std::min(length, given.BitsLength()) / given.BytesPerRow();
    SetBits(converted.Bits(), rows * BytesPerRow(), offset, m_space);
}

void BBitmap::ImportBits(const BBitmap* source) {
    if (!IsValid() || !source || !source->IsValid())
        return;
    // The snapshot does not follow later changes of the other bitmap. Empty pixels wait for
    // `Pixels` to fill them; existing ones are redrawn in place.
    m_source = source->Snapshot();
    // Callers may still hold the address of the pixels.
    if (!m_bits.empty())
        Pixels().Import(*m_source);
}

rgb_color BBitmap::ColorAt(int32 x, int32 y) const {
    return Pixels().ColorAt(x, y);
}

std::shared_ptr<const Artwork> BBitmap::Snapshot() const {
    if (!IsValid())
        return nullptr;
    return m_source ? Artwork::Fitted(m_source, PixelWidth(), PixelHeight()) : Pixels().Snapshot();
}

void BBitmap::AddChild(BView* view) {
    if (!m_offscreen || !view)
        return;
    // Ownership passes here; after the early return above, the view still belongs to the caller.
    m_offscreen->views.emplace_back(view);
    // The origin moves the bounds' top-left corner to pixel 0, 0: bounds that start at 10, 10
    // shift the drawing by -10, -10.
    const PaintTarget whole{m_offscreen.get(), -m_bounds.LeftTop(), m_bounds.OffsetToCopy(0, 0)};
    RedirectViews(view, ChildTarget(whole, view));
}

bool BBitmap::RemoveChild(BView* view) {
    if (!m_offscreen)
        return false;
    auto& views = m_offscreen->views;
    const auto found = std::ranges::find(views, view, &std::unique_ptr<BView>::get);
    if (found == views.end())
        return false;
    // Released before the entry is erased, so the view survives and belongs to the caller again.
    EndRedirection(found->release());
    views.erase(found);
    return true;
}

bool BBitmap::Lock() {
    if (m_offscreen)
        m_offscreen->lock.lock();
    return m_offscreen != nullptr;
}

void BBitmap::Unlock() {
    if (m_offscreen)
        m_offscreen->lock.unlock();
}
