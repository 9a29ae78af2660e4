#pragma once

#include "foundation/time/LibDate.h"
#include "model/context/WindowContext.h"
#include "platform/interface/BView.h"

#include <vector>

class LibLocaleDate;
class pimEvent;

/// The base of what is printed in one cell of a page, from the records and formats of its context.
/// A view serves all pages of one sheet, and each `Draw` is another page.
class PagePrintView : public BView {
public:
    PagePrintView(const WindowContext& context, BRect frame, const char* name);

    using BView::DrawString;
    /// Shortens the text with "..." to fit, but never below its first character.
    void DrawString(const char* text, float left, float right, float baseline, alignment align);

    /// Whether it is no to-do, and falls on a day of the range, both ends included.
    static bool IncludeEvent(const LibDate& from, const LibDate& to, const pimEvent* event);

    /// In the current font: the descent, and the whole height, each with `extra` added.
    float BaseOffset(float extra) const;
    float LineSpacing(float extra) const;

protected:
    using Events = std::vector<const pimEvent*>;

    static constexpr char kEllipsis[] = "...";
    static constexpr float kThinPen = 0;
    /// What a band or a ruled row adds to the height of its text; half of it lies below the text.
    static constexpr float kRowPadding = 3;

    /// The events of each day, in the order of the master list. The caller holds the store lock.
    std::vector<Events> EventsByDay(const LibDate& first, int32 days) const;
    /// The user's format, with the weekday in front. The caller holds the store lock.
    LibLocaleDate DayHeadingFormat() const;
    const WindowContext& Context() const { return m_context; }

    /// These two fill only when the template asks for shading.
    void Shade(BRect rect);
    void Shade(BRect rect, rgb_color color);
    /// Tells that a day has more events than there was room for.
    void DrawOverflowMark(float right, float baseline);
    /// These two leave the pen thin.
    void DrawCheckBox(BRect box, bool crossed);
    void DrawFrame(BRect rect);

private:
    const WindowContext m_context;

    std::string Shortened(const char* text, float width) const;
};
