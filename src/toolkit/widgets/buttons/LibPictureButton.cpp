/*
 * Gives a picture button its faces, either recorded from theme drawing with an image on top or
 * converted from raw pixels, and asks the application to show or hide its tip. The constructors
 * that take a size in pixels first delegate to the one that takes a frame, because the faces are
 * made to fit the resulting bounds. Pointer movement and presses lead to tip requests, which are
 * posted as messages rather than drawn here.
 */
#include "toolkit/widgets/buttons/LibPictureButton.h"

#include "foundation/files/qResources.h"
#include "foundation/system/ViewHelpers.h"
#include "platform/app/BApplication.h"
#include "platform/interface/BBitmap.h"
#include "platform/interface/BPicture.h"
#include "platform/interface/BWindow.h"
#include "toolkit/shell/LibLayout.h"

#include <cmath>

namespace {

constexpr BPoint kTipOffset(5, 1);

// Both edges of a BRect belong to it, so 24 pixels are a width of 23.
BRect FrameOfPixels(BPoint leftTop, int32 width, int32 height) {
    return LibRect(leftTop.x, leftTop.y, static_cast<float>(width - 1),
                   static_cast<float>(height - 1));
}

// Records the face through a temporary view, so the picture can be replayed later without the
// image. A button that latches shows its pressed state by a selection plate, others by a pressed
// face with the image shifted.
BPicture RecordFace(BRect bounds, const BBitmap* image, theme::State state, bool latches) {
    BPicture picture;
    BView recorder(bounds, "", B_FOLLOW_NONE, B_WILL_DRAW);
    recorder.BeginPicture(&picture);
    if (latches && state.pressed && state.enabled)
        theme::DrawPlate(&recorder, bounds, theme::kSelection, theme::kAccent);
    else
        theme::DrawButtonFace(&recorder, bounds, state);

    if (image) {
        // Only a button that springs back moves its image, by one pixel right and down.
        const float sink = state.pressed && !latches ? 1 : 0;
        const BRect size = image->Bounds();
        recorder.SetDrawingMode(state.enabled ? B_OP_ALPHA : B_OP_BLEND);
        // Rounding down keeps the image on whole pixels: widths of 24 and 15 leave 4.5 a side, so
        // it starts at 4, or at 5 when sunk.
        recorder.DrawBitmap(image,
                            BPoint(std::floor((bounds.Width() - size.Width()) / 2) + sink,
                                   std::floor((bounds.Height() - size.Height()) / 2) + sink));
    }
    recorder.EndPicture();
    return picture;
}

// Takes ownership of the converted picture, whose bits hold one byte per pixel.
std::unique_ptr<BPicture> PictureOfBits(BRect bounds, const void* bits) {
    return std::unique_ptr<BPicture>(LibBitmapToPicture(bounds, bits, B_CMAP8));
}

} // namespace

LibPictureButton::LibPictureButton(BRect frame, const char* name, uint32 command, uint32 behavior,
                                   uint32 resizingMode)
    : BPictureButton(frame, name, nullptr, nullptr, new BMessage(command), behavior, resizingMode) {
    SetLabel(name);
}

LibPictureButton::LibPictureButton(BPoint leftTop, int32 width, int32 height, const char* name,
                                   const char* imageName, uint32 command, uint32 behavior,
                                   uint32 resizingMode, const char* resourcePath)
    : LibPictureButton(FrameOfPixels(leftTop, width, height), name, command, behavior,
                       resizingMode) {
    // Without an image name the faces are drawn bare. The bitmap has to outlive the four
    // recordings below, which borrow it.
    const std::unique_ptr<BBitmap> image(
        imageName ? qResources(B_READ_ONLY, resourcePath).GetBitmap(imageName) : nullptr);
    const auto face = [&](theme::State state) {
        return RecordFace(Bounds(), image.get(), state, behavior == B_TWO_STATE_BUTTON);
    };
    const BPicture off = face({});
    const BPicture on = face({.pressed = true});
    const BPicture disabledOff = face({.enabled = false});
    const BPicture disabledOn = face({.enabled = false, .pressed = true});
    // These pictures are locals that end with the constructor, so the button must hold copies and
    // not the pointers.
    SetEnabledOff(&off);
    SetEnabledOn(&on);
    SetDisabledOff(&disabledOff);
    SetDisabledOn(&disabledOn);
}

LibPictureButton::LibPictureButton(BPoint leftTop, int32 width, int32 height, const char* name,
                                   const void* offBits, const void* onBits, uint32 command,
                                   const void* disabledBits, uint32 behavior, uint32 resizingMode)
    : LibPictureButton(FrameOfPixels(leftTop, width, height), name, command, behavior,
                       resizingMode) {
    // The temporary picture lives until the end of the statement, which covers the call that
    // receives it.
    SetEnabledOff(PictureOfBits(Bounds(), offBits).get());
    SetEnabledOn(PictureOfBits(Bounds(), onBits).get());
    SetDisabledOff(PictureOfBits(Bounds(), disabledBits).get());
}

// An empty text turns tip requests off, for showing and hiding alike.
void LibPictureButton::AddTip(uint32 code, const char* text) {
    m_tipCode = code;
    m_tip = LibString(text);
}

void LibPictureButton::MouseDown(BPoint where) {
    // Asks for the tip to go before the base class handles the press.
    RequestTip(false);
    BPictureButton::MouseDown(where);
}

void LibPictureButton::MouseMoved(BPoint, uint32 transit, const BMessage*) {
    // Movement within the button posts nothing; only crossing its edge does.
    if (transit == B_ENTERED_VIEW || transit == B_EXITED_VIEW)
        RequestTip(transit == B_ENTERED_VIEW);
}

void LibPictureButton::RequestTip(bool show) {
    if (m_tip.IsEmpty() || !be_app || !Window() || !Window()->IsActive())
        return;
    BMessage request(m_tipCode);
    request.AddBool("show", show);
    // A request to hide carries just the flag. One to show adds the text and a place in screen
    // coordinates, 5 right of the top right corner and 1 below it.
    if (show) {
        request.AddString("tip", m_tip.String());
        request.AddPoint("loc", ConvertToScreen(Bounds().RightTop() + kTipOffset));
    }
    be_app->PostMessage(&request);
}
