/*
 * Queues answers for the print dialogs, reads printed PDFs back as text or pictures through
 * pdftotext and pdftoppm, and records what print jobs draw. While a PrintedSheets lives, the print
 * spool holds its witness. The witness measures each call with InkBox, drops it if the clip hides
 * it, words it with SheetShape, and gathers the lines until the sheet ends. Numbers are rounded on
 * the way, so that tiny differences in place do not change the text.
 */
#include "support/driver/PrintDriver.h"

#include "platform/device/ChildProcess.h"
#include "platform/display/Artwork.h"
#include "platform/display/PrintDialogs.h"
#include "platform/display/PrintSpool.h"
#include "platform/interface/DrawCommand.h"
#include "support/TestPaths.h"
#include "support/driver/Driver.h"
#include "support/driver/Words.h"

#include <cmath>
#include <cstdio>
#include <mutex>
#include <regex>
#include <sstream>

namespace {

std::string Number(float value) {
    char text[32];
    // Rounding comes before the test for a whole number, so 71.98 becomes 72 and prints as "72",
    // while 71.94 prints as "71.9". The cast to int also turns -0.04 into "0" rather than "-0.0".
    const float tenths = std::nearbyint(value * 10) / 10;
    if (std::nearbyint(tenths) == tenths)
        std::snprintf(text, sizeof text, "%d", static_cast<int>(tenths));
    else
        std::snprintf(text, sizeof text, "%.1f", tenths);
    return text;
}

std::string Point(BPoint point) {
    return driver::words::Point(point, Number);
}

std::string Rect(BRect rect) {
    return driver::words::Rect(rect, Number);
}

using driver::words::Color;

using driver::words::Quoted;

std::string FontText(const BFont& font) {
    font_family family;
    font_style style;
    font.GetFamilyAndStyle(&family, &style);
    std::string text = std::string(family) + " " + style + " " + Number(font.Size());
    if (font.Rotation() != 0)
        text += " turned " + Number(font.Rotation());
    return text;
}

std::string PenText(const DrawCommand& command) {
    std::string text = command.filled ? " fill " : " stroke ";
    // A solid texture paints with one of the pen's two colours, so only that one is named; any
    // other pattern names both, the high colour first.
    if (command.texture == B_SOLID_LOW)
        text += Color(command.pen.low);
    else if (command.texture == B_SOLID_HIGH)
        text += Color(command.pen.high);
    else
        text += "pattern " + Color(command.pen.high) + " " + Color(command.pen.low);
    if (!command.filled && command.pen.size != 1)
        text += " size " + Number(command.pen.size);
    // Copy and over are both left unsaid, so a change from one to the other does not show in the
    // text.
    if (command.pen.mode != B_OP_COPY && command.pen.mode != B_OP_OVER)
        text += " mode " + std::to_string(command.pen.mode);
    return text;
}

/// FNV-1a, which stays the same from build to build.
std::string Digest(std::string_view bytes) {
    uint32 hash = 2166136261u;
    // Each byte is made unsigned first, since a negative char would be sign-extended and change
    // the upper bits of the hash as well.
    for (const char c : bytes)
        hash = (hash ^ static_cast<unsigned char>(c)) * 16777619u;
    char text[16];
    std::snprintf(text, sizeof text, "%08x", hash);
    return text;
}

/// Each shape on the sheet, with what it covers there, before any pen's width.
struct SheetShape {
    // A reference, so the visitor must not outlive the call that is being described.
    const DrawCommand& command;
    BPoint origin;

    std::string operator()(const shape::Text& text) const {
        return "text " + Quoted(text.text) + " at " + Point(text.baseline + origin) + " " +
               FontText(text.font) + " " + Color(command.pen.high);
    }
    std::string operator()(const shape::Rect& rect) const {
        return "rect " + Rect(rect.rect.OffsetByCopy(origin)) + PenText(command);
    }
    std::string operator()(const shape::RoundRect& rect) const {
        return "round rect " + Rect(rect.rect.OffsetByCopy(origin)) + " radius " +
               Number(rect.xRadius) + "," + Number(rect.yRadius) + PenText(command);
    }
    std::string operator()(const shape::Arc& arc) const {
        return "arc " + Rect(arc.rect.OffsetByCopy(origin)) + " from " + Number(arc.start) +
               " by " + Number(arc.span) + PenText(command);
    }
    std::string operator()(const shape::Line& line) const {
        return "line " + Point(line.from + origin) + "-" + Point(line.to + origin) +
               PenText(command);
    }
    std::string operator()(const shape::Polygon& polygon) const {
        std::string text = polygon.closed ? "polygon" : "polyline";
        for (const BPoint point : polygon.points)
            text += " " + Point(point + origin);
        return text + PenText(command);
    }
    std::string operator()(const shape::Image& image) const {
        std::string text =
            "image " + Rect(image.destination.OffsetByCopy(origin)) + " from " + Rect(image.source);
        // Only artwork with SVG source gets a digest; any other image is told by its two
        // rectangles alone.
        if (image.artwork && !image.artwork->Svg().empty())
            text += " svg " + Digest(image.artwork->Svg());
        return text;
    }
};

/// Where the ink of a shape falls. Of a text only the middle of its letters counts in height,
/// since the ascent leaves room for accents that most lines do not have.
struct InkBox {
    BRect operator()(const shape::Text& text) const {
        // A default BRect is invalid, which Painted takes as ink of unknown place: turned text is
        // written whatever the clip, and never marked as cut.
        if (text.font.Rotation() != 0)
            return {};
        font_height height;
        text.font.GetHeight(&height);
        // With the baseline at 100 and an ascent of 12, the box runs from 94 to 100. Descenders
        // are left out too.
        return {text.baseline.x, text.baseline.y - height.ascent / 2,
                text.baseline.x + text.font.StringWidth(text.text.c_str()), text.baseline.y};
    }
    BRect operator()(const shape::Line& line) const {
        // The corners are sorted, because a line drawn leftwards or upwards would otherwise give
        // an invalid box and skip the clip tests. From (50,10) to (20,10) the box spans x 20 to
        // 50.
        return {std::min(line.from.x, line.to.x), std::min(line.from.y, line.to.y),
                std::max(line.from.x, line.to.x), std::max(line.from.y, line.to.y)};
    }
    BRect operator()(const shape::Polygon& polygon) const {
        if (polygon.points.empty())
            return {};
        // Starts at the first point, so that the box covers no place outside the points, such as
        // the sheet's corner.
        BRect box(polygon.points[0], polygon.points[0]);
        for (const BPoint point : polygon.points)
            box = box | BRect(point, point);
        return box;
    }
    BRect operator()(const shape::Image& image) const { return image.destination; }
    // Serves the shapes without an overload of their own, which must have a member named rect.
    BRect operator()(const auto& shape) const { return shape.rect; }
};

} // namespace

struct driver::PrintedSheets::Witness : PrintWitness {
    void Painted(const DrawCommand& command, BPoint origin, const BRegion& clip) override {
        const BRect ink = std::visit(InkBox(), command.shape).OffsetByCopy(origin);
        // Half the pen's width lies outside the outline, and one point more is slack: a stroke of
        // size 4 reaches 3 points, a fill 1. A shape is dropped only if even this wider box misses
        // the clip.
        const float reach = command.filled ? 1 : command.pen.size / 2 + 1;
        if (ink.IsValid() && !clip.Intersects(ink.InsetByCopy(-reach, -reach)))
            return;
        // The cut is judged on the ink without the pen's width, and against the clip's frame
        // alone. With a frame that ends at 100, ink up to 100.4 counts as whole and ink up to
        // 100.6 as cut.
        std::string line = "  " + std::visit(SheetShape{command, origin}, command.shape);
        // Views keep their fractional places on paper, where the clip reaches half a point out.
        if (ink.IsValid() && !clip.Frame().InsetByCopy(-0.5f, -0.5f).Contains(ink))
            line += " cut to " + Rect(clip.Frame());
        const std::lock_guard lock(mutex);
        sheet += line + "\n";
    }

    void SheetEnded() override {
        const std::lock_guard lock(mutex);
        sheets.push_back(std::move(sheet));
        // A string that was moved from has no specified content, so it is cleared before the next
        // sheet adds to it.
        sheet.clear();
    }

    // Guards both fields below, so that Sheets may copy the list while a job still draws.
    mutable std::mutex mutex;
    std::string sheet;
    std::vector<std::string> sheets;
};

driver::PrintedSheets::PrintedSheets() : m_witness(std::make_unique<Witness>()) {
    // The spool gets a bare pointer and has one place for it, so only one PrintedSheets should
    // live at a time.
    PrintSpool::SetWitness(m_witness.get());
}

driver::PrintedSheets::~PrintedSheets() {
    // This runs before m_witness is destroyed, so the spool lets go of the pointer while the
    // object still exists.
    PrintSpool::SetWitness(nullptr);
}

std::vector<std::string> driver::PrintedSheets::Sheets() const {
    const std::lock_guard lock(m_witness->mutex);
    // The copy is made before the lock is released. A sheet that is still being drawn is not in
    // it.
    return m_witness->sheets;
}

namespace driver {

void AnswerPageSetup(int32 width, int32 height, bool landscape) {
    // The values are captured by copy, since the dialog asks for its answer after this function
    // has returned.
    PrintDialogs::QueueAnswer([=](PrintSettings& settings) {
        settings.landscape = landscape;
        // Landscape swaps the upright size: 612 by 792 becomes 792 wide and 612 high. The
        // printable area follows from the paper, so it is set afterwards; upright it is
        // (18,18)-(594,774).
        settings.paper = landscape ? BRect(0, 0, height, width) : BRect(0, 0, width, height);
        settings.printable = settings.paper.InsetByCopy(18, 18);
        return true;
    });
}

void AnswerPrintToFile(const std::string& pdfPath, int32 firstPage, int32 lastPage) {
    PrintDialogs::QueueAnswer([=](PrintSettings& settings) {
        settings.file = pdfPath;
        settings.firstPage = firstPage;
        settings.lastPage = lastPage;
        return true;
    });
}

void CancelPrintDialog() {
    PrintDialogs::QueueAnswer([](PrintSettings&) { return false; });
}

std::string PdfText(const std::string& pdfPath) {
    const std::string textPath = HomePath("printed.txt");
    const bool read = ChildProcess::Run({"pdftotext", "-q", "-layout", pdfPath, textPath});
    // The text file has the same name on every call, so after a failed run it may still hold an
    // earlier document and is not read.
    return read ? ReadFile(textPath) : "";
}

std::string DescribePdfPage(const std::string& pdfPath, int32 page) {
    const std::string boxesPath = HomePath("printed-words.html");
    const std::string number = std::to_string(page);
    if (!ChildProcess::Run(
            {"pdftotext", "-q", "-bbox", "-f", number, "-l", number, pdfPath, boxesPath}))
        Fail("cannot read " + pdfPath);
    // Each word stands on a line of its own, as <word xMin=".." yMin=".." ...>text</word>.
    static const std::regex kPage(R"re(<page width="([\d.]+)" height="([\d.]+)")re");
    static const std::regex kWord(
        R"re(<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">(.*)</word>)re");
    // Unlike Number, this keeps the zero of a whole number: "72.000000" becomes "72.0".
    const auto tenth = [](const std::string& value) {
        char text[32];
        std::snprintf(text, sizeof text, "%.1f", std::stod(value));
        return std::string(text);
    };
    std::istringstream lines(ReadFile(boxesPath));
    std::string description;
    std::smatch match;
    // Lines that are neither a page nor a word are passed over, so a page without words gives just
    // its size.
    for (std::string line; std::getline(lines, line);) {
        if (std::regex_search(line, match, kPage))
            description += "page " + tenth(match[1]) + " x " + tenth(match[2]) + "\n";
        else if (std::regex_search(line, match, kWord))
            description += "  word \"" + match[5].str() + "\" (" + tenth(match[1]) + "," +
                           tenth(match[2]) + ")-(" + tenth(match[3]) + "," + tenth(match[4]) +
                           ")\n";
    }
    return description;
}

void SavePdfPage(const std::string& pdfPath, int32 page, const std::string& pngPath) {
    // With -singlefile, pdftoppm adds ".png" to the name and no page number, so the ending is
    // taken off first: "out/page.png" is passed as "out/page". A name without the ending is passed
    // whole.
    const std::string stem = pngPath.substr(0, pngPath.rfind(".png"));
    if (!ChildProcess::Run({"pdftoppm", "-png", "-r", "96", "-singlefile", "-f",
                            std::to_string(page), pdfPath, stem}))
        Fail("cannot render " + pdfPath);
}

} // namespace driver
