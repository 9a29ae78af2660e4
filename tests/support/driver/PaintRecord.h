#pragma once

#include "platform/interface/Canvas.h"
#include "platform/interface/DrawCommand.h"

#include <map>
#include <vector>

class BWindow;

namespace driver {

/// One call that a view made while its window was painted, in the view's coordinates, with what
/// the window showed of the view and where the call could paint.
struct PaintedCall {
    DrawCommand command;
    BRegion shown;
    BRegion clip;
};

/// What each view of a window draws when the window is painted whole, as the screen shows it.
/// Made and read under the window's lock.
class PaintRecord : public PaintWatcher {
public:
    explicit PaintRecord(BWindow& window);

    /// Empty for a view that drew nothing, or was not painted at all.
    const std::vector<PaintedCall>& Of(const BView& view) const;

private:
    void Painted(const BView& view, const DrawCommand& command, const BRegion& shown,
                 const BRegion& clip) override;

    std::map<const BView*, std::vector<PaintedCall>> m_calls;
};

} // namespace driver
