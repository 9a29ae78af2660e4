#pragma once

#include "platform/interface/Canvas.h"

#include <memory>
#include <string>

struct PrintSettings;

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

private:
    struct Private;

    std::unique_ptr<Private> m_private;
};
