/*
 * Translates print settings between a message, Qt's printer object and the plain fields that lie
 * between them. Tables that pair a name with a member drive both the reading and the writing of
 * messages, so the two directions cannot drift apart in their names. Both conversions into
 * settings start from a default object, so whatever the source lacks keeps a usable value. Paper
 * and margins pass through `Layout` and `SetLayout` whenever Qt is involved.
 */
#include "platform/display/PrintSettings.h"

#include "platform/app/BMessage.h"

#include <QLocale>
#include <QPrinter>
#include <QPrinterInfo>

#include <algorithm>

namespace {

constexpr uint32 kSettingsCommand = 'pset';
// A quarter of an inch, which nearly every printer can reach.
constexpr double kDefaultMargin = 18;
// The largest page that a PDF can have.
constexpr BRect kLargestPaper(0, 0, 14400, 14400);

// One table for each value type, since each type needs its own calls to find and add. A new field
// of these types takes one more table line.
template <typename Value>
struct Field {
    const char* name;
    Value PrintSettings::*member;
};

constexpr Field<std::string> kTexts[] = {
    {"printer", &PrintSettings::printer},
    {"output_file", &PrintSettings::file},
};
constexpr Field<int32> kCounts[] = {
    {"first_page", &PrintSettings::firstPage},
    {"last_page", &PrintSettings::lastPage},
    {"copies", &PrintSettings::copies},
};
constexpr Field<bool> kSwitches[] = {
    {"collate", &PrintSettings::collate},
    {"reversed", &PrintSettings::reversed},
    {"color", &PrintSettings::color},
};

// Indexed by `Sides`, so the order must stay that of the enumeration.
constexpr QPrinter::DuplexMode kDuplexModes[] = {QPrinter::DuplexNone, QPrinter::DuplexLongSide,
                                                 QPrinter::DuplexShortSide};

} // namespace

PrintSettings::PrintSettings() {
    // Only the American system picks Letter; the British imperial one gets A4 like the metric.
    const bool letter = QLocale::system().measurementSystem() == QLocale::ImperialUSSystem;
    SetLayout({QPageSize(letter ? QPageSize::Letter : QPageSize::A4), QPageLayout::Portrait,
               QMarginsF() + kDefaultMargin});
}

PrintSettings PrintSettings::FromMessage(const BMessage& message) {
    PrintSettings settings;
    BRect rect;
    // A paper needs a real area and must lie wholly within the largest one, which also rules out
    // negative corners. The rectangle (0, 0, 612, 792) passes.
    if (message.FindRect("paper_rect", &rect) == B_OK && rect.Width() > 0 && rect.Height() > 0 &&
        kLargestPaper.Contains(rect)) {
        // Without a usable printable area the whole paper counts as printable, not the default
        // margins. Cutting the area to the paper keeps the margins from turning negative: a right
        // edge of 700 on a paper 612 wide becomes 612.
        settings.paper = settings.printable = rect;
        if (message.FindRect("printable_rect", &rect) == B_OK && settings.paper.Intersects(rect))
            settings.printable = settings.paper & rect;
    }
    int32 number = 0;
    settings.landscape = message.FindInt32("orientation", &number) == B_OK && number != 0;
    // The number later serves as an index into `kDuplexModes`, so one outside the table must not
    // get in.
    if (message.FindInt32("sides", &number) == B_OK && number >= 0 &&
        number < std::ssize(kDuplexModes))
        settings.sides = static_cast<Sides>(number);

    for (const auto& [name, member] : kTexts) {
        // The pointer belongs to the message; the assignment copies the text, so the settings may
        // outlive it.
        if (const char* text = nullptr; message.FindString(name, &text) == B_OK)
            settings.*member = text;
    }
    for (const auto& [name, member] : kCounts) {
        // Pages and copies count from one, so zero or less is passed over and the default stays.
        if (message.FindInt32(name, &number) == B_OK && number > 0)
            settings.*member = number;
    }
    for (const auto& [name, member] : kSwitches) {
        if (bool on = false; message.FindBool(name, &on) == B_OK)
            settings.*member = on;
    }
    return settings;
}

BMessage PrintSettings::ToMessage() const {
    BMessage message(kSettingsCommand);
    message.AddRect("paper_rect", paper);
    message.AddRect("printable_rect", printable);
    message.AddInt32("orientation", landscape ? 1 : 0);
    message.AddInt32("sides", static_cast<int32>(sides));
    for (const auto& [name, member] : kTexts)
        message.AddString(name, (this->*member).c_str());
    for (const auto& [name, member] : kCounts)
        message.AddInt32(name, this->*member);
    for (const auto& [name, member] : kSwitches)
        message.AddBool(name, this->*member);
    return message;
}

PrintSettings PrintSettings::FromPrinter(const QPrinter& native) {
    PrintSettings settings;
    settings.SetLayout(native.pageLayout());
    settings.printer = native.printerName().toStdString();
    settings.file = native.outputFileName().toStdString();
    // Qt gives zero as the first page when no range is set. The defaults, 1 to `INT32_MAX`, then
    // stand for all pages.
    if (native.printRange() == QPrinter::PageRange && native.fromPage() > 0) {
        settings.firstPage = native.fromPage();
        settings.lastPage = native.toPage();
    }
    settings.copies = native.copyCount();
    settings.collate = native.collateCopies();
    settings.reversed = native.pageOrder() == QPrinter::LastPageFirst;
    settings.color = native.colorMode() == QPrinter::Color;
    // The position in the table is the value of `Sides`: the short side is found at 2 and becomes
    // `ShortEdge`. A mode that is not listed, such as automatic, leaves printing one-sided.
    if (const auto mode = std::ranges::find(kDuplexModes, native.duplex());
        mode != std::end(kDuplexModes))
        settings.sides = static_cast<Sides>(mode - kDuplexModes);
    return settings;
}

void PrintSettings::ApplyTo(QPrinter& native) const {
    // A printer that has gone since leaves the default one in place.
    if (const QString name = QString::fromStdString(printer);
        !name.isEmpty() && QPrinterInfo::availablePrinterNames().contains(name))
        native.setPrinterName(name);
    if (!file.empty())
        native.setOutputFileName(QString::fromStdString(file));

    // Size and orientation are set before the margins, because Qt checks margins against the page
    // it has at that moment.
    const QPageLayout layout = Layout();
    native.setPageSize(layout.pageSize());
    native.setPageOrientation(layout.orientation());
    native.setPageMargins(layout.margins(), layout.units());
    // A full range is left at Qt's own default of all pages. Pages 3 to `INT32_MAX` do set a
    // range.
    if (firstPage > 1 || lastPage < INT32_MAX) {
        native.setPrintRange(QPrinter::PageRange);
        native.setFromTo(firstPage, lastPage);
    }
    native.setCopyCount(copies);
    native.setCollateCopies(collate);
    native.setPageOrder(reversed ? QPrinter::LastPageFirst : QPrinter::FirstPageFirst);
    native.setColorMode(color ? QPrinter::Color : QPrinter::GrayScale);
    native.setDuplex(kDuplexModes[static_cast<int32>(sides)]);
}

// Qt wants the size of the upright sheet with the orientation beside it, whereas `paper` is
// already turned. A landscape paper of 792 by 612 is therefore handed over as 612 by 792.
QPageLayout PrintSettings::Layout() const {
    const QSize size(paper.IntegerWidth(), paper.IntegerHeight());
    // Margins are the gaps between the two rectangles, in points: with a paper edge at 612 and a
    // printable edge at 594, the right margin is 18.
    const QMarginsF margins(printable.left - paper.left, printable.top - paper.top,
                            paper.right - printable.right, paper.bottom - printable.bottom);
    return {QPageSize(landscape ? size.transposed() : size),
            landscape ? QPageLayout::Landscape : QPageLayout::Portrait, margins};
}

void PrintSettings::SetLayout(const QPageLayout& layout) {
    // The full rectangle is already turned for landscape, just as `paper` is kept, so nothing is
    // transposed here. The paper's corner always becomes zero.
    const QSize size = layout.fullRectPoints().size();
    const QMargins margins = layout.marginsPoints();
    paper = BRect(0, 0, size.width(), size.height());
    printable = BRect(margins.left(), margins.top(), size.width() - margins.right(),
                      size.height() - margins.bottom());
    landscape = layout.orientation() == QPageLayout::Landscape;
}
