#pragma once

#include "platform/interface/controls/BScrollView.h"

#include <array>
#include <optional>

class AddOnView;
class AddOnViewProxy;

/// A scroll view with room beside its bars for small strips (a counter, menus), and with ranges
/// that follow a data rectangle. Until it is given one it leaves the bars to its target.
class LibScrollView : public BScrollView {
public:
    enum AddOnSite : int32 { kHorizontalStrip, kVerticalStrip, kCornerStrip };

    /// A strip's width or height of 0 makes no strip.
    LibScrollView(const char* name, BView* target, uint32 resizingMode, uint32 flags,
                  bool horizontal, bool vertical, bool corner = false, int32 stripWidth = 0,
                  int32 stripHeight = 0, border_style border = B_FANCY_BORDER);

    /// The extent of the content, in the target's coordinates.
    virtual void SetDataRect(BRect data, bool fit = true);
    BRect DataRect() const { return m_data.value_or(BRect(-1, -1, -1, -1)); }
    /// With `fit` the target is scrolled back into the data; without, the ranges also take in what
    /// shows now.
    void UpdateScrollBars(bool fit = true);
    void AdjustScrollStep(orientation direction, int32 smallStep, int32 bigStep);

    /// The strip takes the proxy over. False, and the proxy stays the caller's, without that strip.
    bool AddOnProxy(AddOnViewProxy* proxy, AddOnSite site);
    void InvalidateAddOn(AddOnSite site);
    /// Null without that strip.
    const BView* AddOnStrip(AddOnSite site) const;

    void FrameResized(float width, float height) override;

private:
    void AddStrips(bool corner, float stripWidth, float stripHeight);

    std::optional<BRect> m_data;
    std::array<AddOnView*, 3> m_strips = {};
};
