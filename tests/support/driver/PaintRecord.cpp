/*
 * Has a window repaint with this object watching, and files each reported call under its view's
 * address.
 */
#include "support/driver/PaintRecord.h"

#include "platform/interface/BWindow.h"

driver::PaintRecord::PaintRecord(BWindow& window) {
    window.RepaintWatched(*this);
}

const std::vector<driver::PaintedCall>& driver::PaintRecord::Of(const BView& view) const {
    // The result is a reference, so the empty list must outlive the call.
    static const std::vector<PaintedCall> kNone;
    const auto found = m_calls.find(&view);
    return found == m_calls.end() ? kNone : found->second;
}

void driver::PaintRecord::Painted(const BView& view, const DrawCommand& command,
                                  const BRegion& shown, const BRegion& clip) {
    m_calls[&view].push_back({command, shown, clip});
}
