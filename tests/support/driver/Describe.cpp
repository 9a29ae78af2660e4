/*
 * Turns a window into indented plain text that a test can compare. Describe waits for the program
 * to come to rest, then builds a Describer inside Inspect, so that the record of what was painted
 * and the walk over the views belong to one moment. The walk writes a view's line, then its menu
 * items, its drawing and its children, each one level deeper. Small formatters give numbers,
 * colours and quoted texts one spelling. Two lists that live as long as the process, the machine
 * facts and the view notes, change what is written; they have no lock of their own, so fill them
 * before describing.
 */
#include "support/driver/Describe.h"

#include "support/driver/Driver.h"
#include "support/driver/PaintRecord.h"
#include "support/driver/Words.h"

#include "platform/interface/BView.h"
#include "platform/interface/BWindow.h"
#include "platform/interface/DrawCommand.h"
#include "platform/interface/controls/BControl.h"
#include "platform/interface/controls/BStringView.h"
#include "platform/interface/controls/BTabView.h"
#include "platform/interface/menus/BMenu.h"
#include "platform/interface/menus/BMenuField.h"
#include "platform/interface/menus/BMenuItem.h"
#include "platform/interface/menus/BSeparatorItem.h"
#include "platform/interface/text/BTextView.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cxxabi.h>
#include <memory>
#include <sstream>
#include <typeinfo>
#include <utility>
#include <vector>

namespace {

// A labelled extra for a view's line. The key is kept as a bare pointer, so its characters must
// live as long as the list, as a string literal does.
struct ViewNote {
    const char* key;
    // An empty result leaves the note out of that view's line.
    std::function<std::string(BView&)> value;
};

// Built on the first call, so a note may be added even while another file's static objects are
// being set up.
std::vector<ViewNote>& ViewNotes() {
    static std::vector<ViewNote> notes;
    return notes;
}

std::vector<std::string>& MachineFacts() {
    static std::vector<std::string> names;
    return names;
}

// The name is tested for null first, since comparing a null pointer with a std::string is
// undefined. The match is exact.
bool IsMachineFact(const BView& view) {
    return view.Name() && std::ranges::find(MachineFacts(), view.Name()) != MachineFacts().end();
}

/// A text longer than this is cut, so that a long note does not swamp the description.
constexpr size_t kLongestText = 400;

// Whole values lose their decimals and others keep one: 12 gives "12" and 12.34 gives "12.3".
// Rounding hides tiny differences in layout.
std::string Number(float value) {
    char text[32];
    if (std::nearbyint(value) == value)
        std::snprintf(text, sizeof text, "%d", static_cast<int>(value));
    else
        std::snprintf(text, sizeof text, "%.1f", value);
    return text;
}

std::string Point(BPoint point) {
    return driver::words::Point(point, Number);
}

std::string Rect(BRect rect) {
    return driver::words::Rect(rect, Number);
}

using driver::words::Color;

// The limit counts bytes of the text before quoting. The ellipsis follows the quoted part, so it
// cannot be mistaken for text that the view holds.
std::string Quoted(std::string_view text) {
    const std::string quoted = driver::words::Quoted(text.substr(0, kLongestText));
    return text.size() > kLongestText ? quoted + "…" : quoted;
}

std::string FontName(const BFont& font) {
    font_family family;
    font_style style;
    font.GetFamilyAndStyle(&family, &style);
    return std::string(family) + " " + style + " " + Number(font.Size());
}

// The demangler allocates its result with malloc, hence std::free. When it fails, the raw type
// name stands in. Callers pass typeid of a reference, which gives the class of the object itself,
// not BView or BWindow.
std::string ClassName(const std::type_info& type) {
    int status = 0;
    std::unique_ptr<char, decltype(&std::free)> name(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), &std::free);
    return status == 0 && name ? name.get() : type.name();
}

// Names the colour that the pattern really puts down: the low one for B_SOLID_LOW, the high one
// for B_SOLID_HIGH, and both for a mixed pattern. A size shows for strokes wider than 1, and a
// mode unless it is copy or over, so a plain line stays short and those two modes read alike.
std::string PenText(const DrawCommand& command) {
    std::string text = command.filled ? " fill " : " stroke ";
    if (command.texture == B_SOLID_LOW)
        text += Color(command.pen.low);
    else if (command.texture == B_SOLID_HIGH)
        text += Color(command.pen.high);
    else
        text += "pattern " + Color(command.pen.high) + " " + Color(command.pen.low);
    if (!command.filled && command.pen.size > 1)
        text += " size " + Number(command.pen.size);
    if (command.pen.mode != B_OP_COPY && command.pen.mode != B_OP_OVER)
        text += " mode " + std::to_string(command.pen.mode);
    return text;
}

// Visitor for std::visit: a shape without an overload here does not compile. It borrows the
// command, so it must not outlive it.
struct ShapeText {
    const DrawCommand& command;

    // Text is told by the high colour alone; its pattern and drawing mode do not appear.
    std::string operator()(const shape::Text& text) const {
        return "text " + Quoted(text.text) + " at " + Point(text.baseline) + " " +
               FontName(text.font) + " " + Color(command.pen.high);
    }
    std::string operator()(const shape::Rect& rect) const {
        return "rect " + Rect(rect.rect) + PenText(command);
    }
    std::string operator()(const shape::RoundRect& rect) const {
        return "round rect " + Rect(rect.rect) + " radius " + Number(rect.xRadius) +
               PenText(command);
    }
    std::string operator()(const shape::Arc& arc) const {
        return "arc " + Rect(arc.rect) + " from " + Number(arc.start) + " by " + Number(arc.span) +
               PenText(command);
    }
    std::string operator()(const shape::Line& line) const {
        return "line " + Point(line.from) + "-" + Point(line.to) + PenText(command);
    }
    std::string operator()(const shape::Polygon& polygon) const {
        std::string text = polygon.closed ? "polygon" : "polyline";
        for (const BPoint point : polygon.points)
            text += " " + Point(point);
        return text + PenText(command);
    }
    std::string operator()(const shape::Image& image) const {
        return "image " + Rect(image.destination);
    }
};

// Walks one window and writes to a stream that it does not own. Build it where the window may be
// read, because the constructor already takes the paint record.
class Describer {
public:
    Describer(std::ostringstream& out, BWindow& window) : m_out(out), m_drawn(window) {}

    void Window(BWindow& window) {
        m_out << "window " << Quoted(window.Title()) << " " << ClassName(typeid(window)) << " "
              << Rect(window.Frame()) << " look " << window.Look() << " feel " << window.Feel()
              << (window.IsHidden() ? " hidden" : "") << "\n";
        if (BView* focus = window.CurrentFocus())
            m_out << "  focus " << Quoted(focus->Name() ? focus->Name() : "") << "\n";
        for (int32 i = 0; BView* child = window.ChildAt(i); ++i)
            View(*child, 1);
    }

private:
    // Writes the view's line before looking at whether it is hidden, then stops there for a hidden
    // one. Children are therefore reached through shown parents alone, and a view's own drawing
    // stands before that of its children.
    void View(BView& view, int depth) {
        Line(depth) << ClassName(typeid(view)) << " " << Quoted(view.Name() ? view.Name() : "")
                    << " " << Rect(view.Frame()) << State(view) << "\n";
        if (view.IsHidden(&view))
            return;
        if (auto* menu = dynamic_cast<BMenu*>(&view))
            Items(*menu, depth + 1);
        if (auto* field = dynamic_cast<BMenuField*>(&view); field && field->Menu())
            Items(*field->Menu(), depth + 1);
        Drawing(view, depth + 1);
        for (int32 i = 0; BView* child = view.ChildAt(i); ++i)
            View(*child, depth + 1);
    }

    // The checks are separate rather than exclusive, so a view collects the words of each class
    // that it is. Their fixed order keeps the text comparable: a disabled control with value 0 and
    // the label Save gives disabled, value 0, then the label.
    static std::string State(BView& view) {
        std::string state;
        if (view.IsHidden(&view))
            state += " hidden";
        if (view.IsFocus())
            state += " focus";
        if (auto* control = dynamic_cast<BControl*>(&view)) {
            state += control->IsEnabled() ? "" : " disabled";
            state += " value " + std::to_string(control->Value());
            if (*control->Label())
                state += " label " + Quoted(control->Label());
        }
        if (auto* field = dynamic_cast<BMenuField*>(&view)) {
            state += field->IsEnabled() ? "" : " disabled";
            if (*field->Label())
                state += " label " + Quoted(field->Label());
        }
        if (auto* text = dynamic_cast<BStringView*>(&view)) {
            const std::string_view shown = text->Text();
            // For a machine fact "Processor : abc", the separator is found at 9, so the first 12
            // characters stay, up to and including the space after the colon.
            state += " text " +
                     (IsMachineFact(view)
                          ? Quoted(shown.substr(0, shown.find(" : ") + 3)) + " and the machine's"
                          : Quoted(shown));
        }
        if (auto* text = dynamic_cast<BTextView*>(&view)) {
            state += text->IsEditable() ? " editable" : "";
            state += " text " + Quoted(text->Text());
        }
        if (auto* tabs = dynamic_cast<BTabView*>(&view))
            state += " tab " + std::to_string(tabs->Selection()) + " of " +
                     std::to_string(tabs->CountTabs());
        // Notes appear in the order in which they were added.
        for (const auto& [key, value] : ViewNotes()) {
            if (const std::string text = value(view); !text.empty())
                state += std::string(" ") + key + " " + Quoted(text);
        }
        return state;
    }

    void Items(BMenu& menu, int depth) {
        for (int32 i = 0; BMenuItem* item = menu.ItemAt(i); ++i) {
            if (dynamic_cast<BSeparatorItem*>(item)) {
                Line(depth) << "----\n";
                continue;
            }
            auto& line = Line(depth) << "item " << Quoted(item->Label());
            if (item->Shortcut())
                line << " key " << Quoted(item->ShortcutText());
            line << (item->IsMarked() ? " marked" : "") << (item->IsEnabled() ? "" : " disabled")
                 << "\n";
            // A submenu is listed one level deeper whether or not it is open. An item that names
            // its own menu as submenu is not followed, as that would recurse without end.
            if (BMenu* submenu = item->Submenu(); submenu && submenu != &menu)
                Items(*submenu, depth + 1);
        }
    }

    // The drawing of a machine fact would repeat the value that State leaves out.
    void Drawing(BView& view, int depth) {
        if (IsMachineFact(view))
            return;
        for (const driver::PaintedCall& call : m_drawn.Of(view))
            Line(depth) << "| " << std::visit(ShapeText{call.command}, call.command.shape) << "\n";
    }

    // Indents by two spaces a level and returns the shared stream, so the caller must end the line
    // before asking for another.
    std::ostringstream& Line(int depth) {
        m_out << std::string(2 * depth, ' ');
        return m_out;
    }

    std::ostringstream& m_out;
    const driver::PaintRecord m_drawn;
};

} // namespace

// Replaces the earlier list, whereas AddViewNote adds to its own.
void driver::DescribeAsMachineFacts(std::vector<std::string> names) {
    MachineFacts() = std::move(names);
}

void driver::AddViewNote(const char* key, std::function<std::string(BView&)> value) {
    ViewNotes().push_back({key, std::move(value)});
}

std::string driver::Describe(BWindow* window) {
    WaitForQuiet();
    std::ostringstream out;
    Inspect(window, [&] { Describer(out, *window).Window(*window); });
    return out.str();
}
