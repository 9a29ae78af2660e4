#pragma once

#include "platform/interface/GraphicsDefs.h"
#include "platform/support/BRect.h"

class BBitmap;
class BPicture;
class BView;

/// A new picture, which the caller owns, that draws the bitmap at the origin. It does not need the
/// bitmap afterwards. Null for a null bitmap.
[[nodiscard]] BPicture* LibBitmapToPicture(const BBitmap* bitmap);
/// The same from raw rows of pixels. Null when no such bitmap can be made.
[[nodiscard]] BPicture* LibBitmapToPicture(BRect bounds, const void* bits, color_space space);

/// True when the secondary button, and no other, is down.
[[nodiscard]] bool LibIsMouseButton3(BView* view);
