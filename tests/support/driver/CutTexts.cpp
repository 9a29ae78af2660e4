#include "support/driver/CutTexts.h"

#include "support/driver/Driver.h"
#include "support/driver/PaintRecord.h"

#include "platform/display/Typefaces.h"
#include "platform/interface/BWindow.h"
#include "platform/interface/controls/BScrollView.h"
#include "platform/interface/text/BTextView.h"

#include <cctype>
#include <cmath>
#include <cxxabi.h>
#include <memory>
#include <span>
#include <typeinfo>

namespace {

std::string RectText(BRect rect) {
    char text[96];
    std::snprintf(text, sizeof text, "(%g,%g)-(%g,%g)", rect.left, rect.top, rect.right,
                  rect.bottom);
    return text;
}

std::string ClassName(const BView& view) {
    int status = 0;
    std::unique_ptr<char, decltype(&std::free)> name(
        abi::__cxa_demangle(typeid(view).name(), nullptr, nullptr, &status), &std::free);
    return status == 0 && name ? name.get() : typeid(view).name();
}

/// The whole pixels that the text takes, each edge at the nearest one: across, from the start of
/// its baseline to the advance of its last glyph that shows; down, what its glyphs cover.
BRect Extent(const shape::Text& text) {
    const std::string shown = text.text.substr(0, text.text.find_last_not_of(" \t") + 1);
    const font_height ink = Typefaces::Ink(text.font, shown);
    const float right = text.baseline.x + text.font.StringWidth(shown.c_str());
    return BRect(std::round(text.baseline.x), std::round(text.baseline.y - ink.ascent),
                 std::round(right) - 1, std::round(text.baseline.y + ink.descent) - 1);
}

bool Within(BRect inner, BRect outer) {
    return inner.left >= std::floor(outer.left) && inner.top >= std::floor(outer.top) &&
           inner.right <= std::ceil(outer.right) && inner.bottom <= std::ceil(outer.bottom);
}

bool Within(const BRegion& inner, const BRegion& outer) {
    BRegion left = inner;
    left.Exclude(&outer);
    return left.IsEmpty();
}

bool IsBlank(const std::string& text) {
    return text.find_first_not_of(" \t") == std::string::npos;
}

bool IsTurned(const shape::Text& text) {
    return text.font.Rotation() != 0;
}

bool Overlap(BRect one, BRect other) {
    const BRect both = one & other;
    return both.IsValid() && both.Width() >= 0 && both.Height() >= 0;
}

BRect Frame(const std::vector<BPoint>& points) {
    BRect frame(points.front(), points.front());
    for (const BPoint point : points)
        frame = frame | BRect(point, point);
    return BRect(std::round(frame.left), std::round(frame.top), std::round(frame.right),
                 std::round(frame.bottom));
}

/// A shortened text should end in whole words, as "Call Priya abou…" does; "Data…t" leaves a
/// stray letter.
bool CutInAWord(const std::string& text) {
    constexpr std::string_view kEllipsis = "…";
    for (size_t at = text.find(kEllipsis); at != std::string::npos;
         at = text.find(kEllipsis, at + 1)) {
        const size_t after = at + kEllipsis.size();
        if (at > 0 && after < text.size() &&
            std::isalnum(static_cast<unsigned char>(text[at - 1])) &&
            std::isalnum(static_cast<unsigned char>(text[after])))
            return true;
    }
    return false;
}

/// Scrolled content is larger than what shows of it, and so are the views inside it and beside it
/// in a scroll view, such as a table's column labels. A text view scrolls to its caret.
bool InScrolledContent(const BView& view) {
    for (const BView* at = &view; at; at = at->Parent()) {
        if (at->Bounds().LeftTop() != B_ORIGIN || dynamic_cast<const BScrollView*>(at->Parent()) ||
            dynamic_cast<const BTextView*>(at))
            return true;
    }
    return false;
}

class Checker {
public:
    Checker(BWindow& window, std::vector<std::string>& found)
        : m_window(window), m_drawn(window), m_found(found) {}

    void Views() {
        for (int32 i = 0; BView* child = m_window.ChildAt(i); ++i)
            View(*child);
    }

private:
    void View(const BView& view) {
        if (view.IsHidden(&view))
            return;
        const std::vector<driver::PaintedCall>& calls = m_drawn.Of(view);
        for (auto call = calls.begin(); call != calls.end(); ++call) {
            if (const auto* text = std::get_if<shape::Text>(&call->command.shape)) {
                Text(view, *text, *call);
                Crossings(view, *text, {calls.begin(), call}, {call + 1, calls.end()});
            }
        }
        for (int32 i = 0; BView* child = view.ChildAt(i); ++i)
            View(*child);
    }

    void Text(const BView& view, const shape::Text& text, const driver::PaintedCall& call) {
        if (IsBlank(text.text) || IsTurned(text))
            return;
        if (CutInAWord(text.text))
            Report(view, text, "cut in the middle of a word");
        const BRect extent = Extent(text);
        BRegion seen(extent);
        seen.IntersectWith(&call.shown);
        const bool scrolled = InScrolledContent(view);
        if (!scrolled && !Within(extent, view.Bounds()))
            Report(view, text, "past its bounds " + RectText(view.Bounds()));
        else if (!Within(seen, call.clip))
            Report(view, text, "cut by its own clipping");
        else if (!scrolled && !Within(BRegion(extent), call.shown))
            Report(view, text, "cut by the edge of its parent");
        BRegion drawn = seen;
        drawn.IntersectWith(&call.clip);
        if (drawn.IsEmpty())
            return;
        const BRect inParent =
            drawn.Frame().OffsetByCopy(view.Frame().LeftTop() - view.Bounds().LeftTop());
        const BView* parent = view.Parent();
        for (int32 i = 0;; ++i) {
            const BView* sibling = parent ? parent->ChildAt(i) : m_window.ChildAt(i);
            if (!sibling)
                break;
            // A view laid on another, as on a background, is not beside it.
            if (sibling == &view || sibling->IsHidden(sibling) ||
                Within(view.Frame(), sibling->Frame()))
                continue;
            // Views side by side share the pixels of their edge.
            const BRect overlap = inParent & sibling->Frame().InsetByCopy(1, 1);
            if (overlap.IsValid() && overlap.Width() >= 0 && overlap.Height() >= 0)
                Report(view, text, "over " + Named(*sibling));
        }
    }

    /// A text that a view draws over another of its texts or marks (an arrow, a tick), as where
    /// one view draws several things side by side.
    void Crossings(const BView& view, const shape::Text& text,
                   std::span<const driver::PaintedCall> earlier,
                   std::span<const driver::PaintedCall> later) {
        if (IsBlank(text.text) || IsTurned(text))
            return;
        const BRect extent = Extent(text);
        for (const driver::PaintedCall& call : later) {
            // The same text again, a little aside, is its shadow.
            const auto* other = std::get_if<shape::Text>(&call.command.shape);
            if (other && !IsBlank(other->text) && !IsTurned(*other) && other->text != text.text &&
                Overlap(extent, Extent(*other)))
                Report(view, text, "over its own text \"" + other->text + "\"");
        }
        for (const auto& calls : {earlier, later}) {
            for (const driver::PaintedCall& call : calls) {
                // A shape that holds the whole text is its background.
                const auto* mark = std::get_if<shape::Polygon>(&call.command.shape);
                if (mark && Overlap(extent, Frame(mark->points)) &&
                    !Within(extent, Frame(mark->points)))
                    Report(view, text, "over a mark it draws at " + RectText(Frame(mark->points)));
            }
        }
    }

    static std::string Named(const BView& view) {
        return "\"" + std::string(view.Name() ? view.Name() : "") + "\" (" + ClassName(view) + ")";
    }

    void Report(const BView& view, const shape::Text& text, const std::string& where) {
        char at[48];
        std::snprintf(at, sizeof at, "(%g,%g)", text.baseline.x, text.baseline.y);
        m_found.push_back("window \"" + std::string(m_window.Title()) + "\": view " + Named(view) +
                          " draws \"" + text.text + "\" at " + at + " " + where);
    }

    BWindow& m_window;
    const driver::PaintRecord m_drawn;
    std::vector<std::string>& m_found;
};

} // namespace

std::vector<std::string> driver::FindCutTexts(BWindow* window) {
    WaitForQuiet();
    std::vector<std::string> found;
    Inspect(window, [&] { Checker(*window, found).Views(); });
    return found;
}
