/*
 * Checks the drawing calls, recorded pictures, text and regions without any window. A small
 * surface supplies the target that the drawing code asks for, collects the areas it wants
 * repainted, and turns its pixels into text, so a failure shows the shape itself. Since that text
 * has one character for each logical pixel, one expected picture serves every scale. Regions are
 * checked against a plain array of pixels that goes through the same operations.
 */
#include "platform/display/ImageCanvas.h"
#include "platform/interface/BBitmap.h"
#include "platform/interface/BPicture.h"
#include "platform/interface/Graphics.h"

#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>

namespace {

constexpr rgb_color kWhite = {255, 255, 255};
constexpr rgb_color kBlack = {0, 0, 0};
constexpr rgb_color kRed = {255, 0, 0};

class Surface : public Graphics {
public:
    // Both edges of a BRect belong to it, so a width of 5 gives columns 0 to 4.
    Surface(int32 width, int32 height, float scale = 1) : m_bounds(0, 0, width - 1, height - 1) {
        canvas.Resize(width, height, scale, kWhite);
    }

    /// Rows of '.' for white, '#' for black, 'r' for red and '?' for the rest.
    std::string Picture() const {
        std::string text;
        for (float y = 0; y <= m_bounds.bottom; ++y) {
            // The space between rows makes each row one character longer than the surface is wide.
            text += y > 0 ? " " : "";
            for (float x = 0; x <= m_bounds.right; ++x) {
                const rgb_color color = canvas.ColorAt({x, y});
                text += color == kWhite ? '.' : color == kBlack ? '#' : color == kRed ? 'r' : '?';
            }
        }
        return text;
    }

    ImageCanvas canvas;
    BPoint origin;
    BRegion invalid;

private:
    PaintTarget WindowTarget() const override {
        // The method is const but must hand out a canvas that can be drawn on, hence the cast.
        return {const_cast<ImageCanvas*>(&canvas), origin, m_bounds};
    }
    void InvalidateArea(BRect rect) override { invalid.Include(rect); }

    BRect m_bounds;
};

TEST(Drawing, ShapesCoverTheSamePixelsAtEveryScale) {
    const struct {
        std::function<void(Surface&)> draw;
        const char* picture;
    } cases[] = {
        {[](Surface& s) {
             s.FillRect({1, 1, 2, 2});
         },
         "..... .##.. .##.. ....."},
        {[](Surface& s) {
             // Edges are rounded to the nearest pixel: 0.6 to 1, 0.4 to 0, 2.4 to 2 and 1.6 to 2,
             // which gives columns 1 to 2 and rows 0 to 2.
             s.FillRect({0.6f, 0.4f, 2.4f, 1.6f});
         },
         ".##.. .##.. .##.. ....."},
        {[](Surface& s) {
             // The right edge lies left of the left one, so the rectangle is empty.
             s.FillRect({2, 1, 1, 2});
         },
         "..... ..... ..... ....."},
        {[](Surface& s) {
             s.StrokeRect({0, 0, 3, 2});
         },
         "####. #..#. ####. ....."},
        {[](Surface& s) {
             // Both ends are drawn, and it does not matter which comes first.
             s.StrokeLine({3, 1}, {1, 1});
         },
         "..... .###. ..... ....."},
        {[](Surface& s) {
             s.StrokeLine({2, 2}, {2, 2});
         },
         "..... ..... ..#.. ....."},
        {[](Surface& s) {
             s.SetPenSize(0);
             s.StrokeRect({0, 0, 3, 2});
             s.StrokeLine({0, 3}, {3, 3});
         },
         "####. #..#. ####. ####."},
        {[](Surface& s) {
             // With a transparent low colour the pattern leaves every other pixel untouched, here
             // white.
             s.SetLowColor(B_TRANSPARENT_COLOR);
             s.FillRect({0, 0, 3, 1}, B_MIXED_COLORS);
         },
         "#.#.. .#.#. ..... ....."},
        {[](Surface& s) {
             // The clip allows column 1 in rows 0 to 2 and the fill covers rows 1 to 3, so only
             // rows 1 and 2 are left.
             const BRegion clip(BRect(1, 0, 1, 2));
             s.ConstrainClippingRegion(&clip);
             s.FillRect({0, 1, 4, 3});
         },
         "..... .#... .#... ....."},
        {[](Surface& s) {
             // The bottom edge at 700,000 lands on row 2, while the top edge is far above the
             // surface. Large coordinates must lose no precision on the way.
             s.origin = {0, -699'998};
             s.StrokeRect({1, 0, 3, 700'000});
         },
         ".#.#. .#.#. .###. ....."},
    };
    for (const float scale : {1.0f, 2.0f}) {
        for (const auto& [draw, picture] : cases) {
            Surface surface(5, 4, scale);
            draw(surface);
            EXPECT_EQ(surface.Picture(), picture) << "at scale " << scale;
        }
    }
}

TEST(Drawing, InvertingTwiceRestoresThePixels) {
    for (const float scale : {1.0f, 1.5f, 2.0f}) {
        Surface surface(20, 20, scale);
        surface.EraseRect({0, 0, 9, 19}, kRed);
        const std::string before = surface.Picture();
        surface.SetDrawingMode(B_OP_INVERT);
        for (const bool restored : {false, true}) {
            // Inverting must take no notice of the high colour, so it differs between the two
            // passes. After the first the pixels must have changed, after the second they must be
            // back.
            surface.SetHighColor(restored ? kRed : kWhite);
            surface.StrokeRect({2, 2, 17, 17});
            surface.StrokeLine({0, 3}, {19, 11});
            surface.FillEllipse({5, 5, 14, 14});
            EXPECT_EQ(surface.Picture() == before, restored) << scale;
        }
    }
}

TEST(Drawing, CopyBitsMovesWhatShowsAndAsksForTheRest) {
    Surface surface(5, 1, 2);
    surface.FillRect({0, 0, 0, 0});
    surface.EraseRect({1, 0, 1, 0}, kRed);
    // Everything moves right by one column. Column 0 would come from column -1, which is off the
    // surface, so it keeps its black and is reported as invalid.
    surface.CopyBits({-1, 0, 2, 0}, {0, 0, 3, 0});
    EXPECT_EQ(surface.Picture(), "##r..");
    EXPECT_EQ(surface.invalid.Frame(), BRect(0, 0, 0, 0));
}

TEST(Drawing, APictureOutlivesItsBitmapAndPlaysAnywhere) {
    Surface surface(5, 2);
    BPicture picture;
    {
        BBitmap bitmap({0, 0, 1, 0}, B_CMAP8);
        static_cast<uint8*>(bitmap.Bits())[0] = 0;
        surface.BeginPicture(&picture);
        surface.EraseRect({0, 0, 2, 0}, kRed);
        surface.DrawBitmap(&bitmap, B_ORIGIN);
        EXPECT_EQ(surface.EndPicture(), &picture);
        // Changed after recording and just before the bitmap goes. The picture must show the pixel
        // as it was when drawn.
        static_cast<uint8*>(bitmap.Bits())[1] = 0;
    }
    // Nothing reaches the surface while a picture is being recorded.
    EXPECT_EQ(surface.Picture(), "..... .....");
    surface.DrawPicture(&picture, {1, 1});
    // Moved by 1/1, the red covers columns 1 to 3. The first pixel of the bitmap blackens column
    // 1, and its second, still transparent, lets the red show.
    EXPECT_EQ(surface.Picture(), "..... .#rr.");
}

TEST(Drawing, TextEndsWhereItsWidthSays) {
    const char* text = "Waffle fill: AVAWAY, Féliz Ωmega ill ill ill WH";
    for (const float scale : {1.0f, 1.25f, 2.0f}) {
        for (const float size : {8.0f, 10.0f, 11.5f}) {
            Surface surface(400, 20, scale);
            surface.SetFontSize(size);
            surface.DrawString(text, BPoint(0, 15));
            // Takes out row 11, as a row has 400 characters and a space. It lies four rows above
            // the baseline and cuts the right stem of the closing H.
            const size_t lastInk = surface.Picture().substr(11 * 401, 400).find_last_not_of('.');
            EXPECT_NEAR(lastInk + 1.0, surface.StringWidth(text), 2) << size << " at " << scale;
            EXPECT_EQ(surface.PenLocation(), BPoint(surface.StringWidth(text), 15));
        }
    }
}

// Our own font has no Chinese or Japanese letters; another font of the system draws them, where a
// missing letter would be the same empty box for each.
TEST(Drawing, LettersThatTheFontLacksComeFromAnotherFont) {
    const char* letters[] = {"山", "田", "太", "郎", "张", "伟", "ひ", "カ", "한"};
    std::set<std::string> pictures;
    for (const char* letter : letters) {
        Surface surface(20, 20);
        surface.SetFontSize(14);
        surface.DrawString(letter, BPoint(2, 16));
        EXPECT_GT(surface.StringWidth(letter), 7) << letter;
        // Insert reports false for a picture that is already in the set, which is how two letters
        // drawn alike are found.
        EXPECT_TRUE(pictures.insert(surface.Picture()).second) << letter;
    }
}

TEST(Region, AgreesWithASetOfPixels) {
    constexpr int kSide = 12;
    BRegion region;
    bool pixels[kSide][kSide] = {};
    // The fixed seed makes each run go through the same rectangles, so a failing round can be
    // repeated.
    uint32 seed = 1;
    const auto next = [&seed] { return ((seed = seed * 1103515245 + 12345) >> 16) % kSide; };
    for (int round = 0; round < 600; ++round) {
        // The corners are not put in order, so many of the rectangles are empty. Including or
        // excluding those must change nothing, and intersecting with one must clear the region.
        const BRect rect{float(next()), float(next()), float(next()), float(next())};
        const BRegion other(rect);
        // Intersections shrink the region quickly, so they come only every twentieth round. Of the
        // other rounds, those divisible by 3 take away and the rest add.
        const bool intersects = round % 20 == 0;
        const bool includes = round % 3 != 0;
        intersects ? region.IntersectWith(&other)
        : includes ? region.Include(rect)
                   : region.Exclude(rect);

        int area = 0;
        for (BRect piece : region.Rects())
            area += (piece.IntegerWidth() + 1) * (piece.IntegerHeight() + 1);
        for (int at = 0; at < kSide * kSide; ++at) {
            const BPoint point(at % kSide, at / kSide);
            bool& pixel = pixels[at % kSide][at / kSide];
            const bool inside = rect.Contains(point);
            pixel = intersects ? pixel && inside : inside ? includes : pixel;
            ASSERT_EQ(region.Contains(point), pixel) << round;
            // Each pixel inside takes one off the summed area. Zero is left only if no pixel is
            // covered by two pieces, which Contains alone could not tell.
            area -= pixel;
        }
        ASSERT_EQ(area, 0) << "rectangles overlap in round " << round;
    }
}

} // namespace
