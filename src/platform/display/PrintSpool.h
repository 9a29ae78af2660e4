#pragma once

#include "platform/interface/Canvas.h"

#include <memory>
#include <string>

struct PrintSettings;

/// Is shown what every job puts on paper, command by command and sheet by sheet, as the PDF gets
/// it: so that what a printed page draws can be told without reading the PDF back.
class PrintWitness {
public:
    virtual ~PrintWitness() = default;
    /// `origin` and `clip` are in points on the sheet.
    virtual void Painted(const DrawCommand& command, BPoint origin, const BRegion& clip) = 0;
    virtual void SheetEnded() = 0;
};

/// The sheets of one job, streamed into a PDF that nobody sees until it is delivered.
class PrintSpool : public Canvas {
public:
    PrintSpool(const std::string& name, const PrintSettings& settings);
    /// Discards what was not delivered.
    ~PrintSpool() override;

    void Paint(const DrawCommand& command, BPoint origin, const BRegion& clip) override;
    void EndSheet();
    bool IsSound() const;
    /// Puts the file in its place, or hands it to the printer's queue.
    status_t Deliver();

    /// One at a time, borrowed until it is replaced by another or by null.
    static void SetWitness(PrintWitness* witness);

private:
    struct Private;

    std::unique_ptr<Private> m_private;
};
