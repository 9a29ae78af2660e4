/*
 * Writes a print job as a PDF and hands the finished file over, either to the place the user named
 * or to a printer by way of `lp`. The constructor opens the file and starts one painter, which
 * serves every sheet. `Paint` and `EndSheet` then fill the sheets, and `Deliver` comes last, since
 * it ends the painting before it passes the file on. After a failure `IsSound` is false, so
 * drawing is ignored and `Deliver` returns an error.
 */
#include "platform/display/PrintSpool.h"

#include "platform/device/ChildProcess.h"
#include "platform/display/DisplayThread.h"
#include "platform/display/PrintSettings.h"
#include "platform/display/Renderer.h"

#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>
#include <QTemporaryFile>

#include <atomic>

namespace {

constexpr int kPointsPerInch = 72;
// The writer runs at 72 * 10 = 720 dots an inch and the renderer scales by ten, so that positions
// keep fractions of a point.
constexpr int kDotsPerPoint = 10;

// Borrowed, not owned. Users copy it to a local first, so that a change between the test and the
// call cannot leave them with null.
std::atomic<PrintWitness*> witness = nullptr;

/// Qt sends a job to the printer even after it was aborted, so the finished file is queued here.
status_t SendToPrinter(const QString& path, const QString& title, const PrintSettings& settings) {
    // In the order of `Sides`, whose value is the index.
    constexpr const char* kSides[] = {"one-sided", "two-sided-long-edge", "two-sided-short-edge"};
    ChildProcess::Arguments arguments = {
        "lp", "-s", "-t", title.toStdString(), "-n", std::to_string(settings.copies)};
    const auto add = [&arguments](const char* option, const std::string& value) {
        arguments.insert(arguments.end(), {option, value});
    };
    if (!settings.printer.empty())
        add("-d", settings.printer);
    add("-o", "media=" + settings.Layout().pageSize().key().toStdString());
    add("-o", std::string("sides=") + kSides[static_cast<int32>(settings.sides)]);
    if (settings.collate)
        add("-o", "collate=true");
    if (settings.reversed)
        add("-o", "outputorder=reverse");
    if (!settings.color)
        add("-o", "print-color-mode=monochrome");
    // The double dash ends the options, so the path is taken as a file whatever it begins with.
    add("--", path.toStdString());
    return ChildProcess::Run(arguments) ? B_OK : B_IO_ERROR;
}

} // namespace

struct PrintSpool::Private {
    /// A sheet is begun only when there is something for it, so that no blank one trails the job.
    void BeginSheet() {
        // A new PDF already has its first page, so three sheets call `newPage` only twice. The
        // count rises only when a sheet is really begun.
        if (!sheetOpen && sheets++ > 0)
            writer->newPage();
        sheetOpen = true;
    }

    PrintSettings settings;
    // The order of these three matters: members are destroyed from the last to the first, so the
    // painter goes before its writer, and the writer before its file.
    std::unique_ptr<QFileDevice> file;
    std::unique_ptr<QPdfWriter> writer;
    QPainter painter;
    int32 sheets = 0;
    bool sheetOpen = false;
};

PrintSpool::PrintSpool(const std::string& name, const PrintSettings& settings)
    : m_private(std::make_unique<Private>()) {
    DisplayThread::Start();
    m_private->settings = settings;
    // A `QSaveFile` replaces its target only on `commit`, so an abandoned job leaves an existing
    // file as it was. The temporary file vanishes along with the spool.
    if (settings.file.empty())
        m_private->file = std::make_unique<QTemporaryFile>();
    else
        m_private->file = std::make_unique<QSaveFile>(QString::fromStdString(settings.file));
    // On failure the painter is never begun, which is what `IsSound` looks at.
    if (!m_private->file->open(QIODevice::WriteOnly))
        return;

    QPageLayout layout = settings.Layout();
    // With no margins the painter's origin is the corner of the sheet itself.
    layout.setMargins({});
    m_private->writer = std::make_unique<QPdfWriter>(m_private->file.get());
    m_private->writer->setTitle(QString::fromStdString(name));
    m_private->writer->setResolution(kPointsPerInch * kDotsPerPoint);
    m_private->writer->setPageLayout(layout);
    m_private->painter.begin(m_private->writer.get());
}

PrintSpool::~PrintSpool() = default;

void PrintSpool::Paint(const DrawCommand& command, BPoint origin, const BRegion& clip) {
    if (!IsSound() || !Renderer::Extent(command).IsValid())
        return;
    m_private->BeginSheet();
    Renderer(m_private->painter, kDotsPerPoint, Renderer::Medium::Paper)
        .Paint(command, origin, clip);
    if (PrintWitness* seeing = witness)
        seeing->Painted(command, origin, clip);
}

void PrintSpool::EndSheet() {
    if (!IsSound())
        return;
    // A sheet that ends with nothing painted is begun here, so a blank page within the job still
    // counts.
    m_private->BeginSheet();
    m_private->sheetOpen = false;
    if (PrintWitness* seeing = witness)
        seeing->SheetEnded();
}

void PrintSpool::SetWitness(PrintWitness* seeing) {
    witness = seeing;
}

bool PrintSpool::IsSound() const {
    return m_private->painter.isActive() && m_private->file->error() == QFileDevice::NoError;
}

status_t PrintSpool::Deliver() {
    if (!IsSound())
        return B_IO_ERROR;
    // A job without sheets succeeds, but nothing is committed or queued.
    if (m_private->sheets == 0)
        return B_OK;
    QFileDevice& file = *m_private->file;
    // Ending the painter writes the rest of the PDF, so errors can still turn up here. Flushing
    // puts every byte in the file before another process reads it.
    if (!m_private->painter.end() || file.error() != QFileDevice::NoError || !file.flush())
        return B_IO_ERROR;
    if (auto* saved = qobject_cast<QSaveFile*>(&file))
        return saved->commit() ? B_OK : B_IO_ERROR;
    return SendToPrinter(file.fileName(), m_private->writer->title(), m_private->settings);
}
