#pragma once

#include "foundation/text/LibString.h"
#include "platform/interface/BPolygon.h"
#include "platform/interface/BView.h"

#include <memory>

class BBitmap;

/// The tip's two shapes, over a copy of the screen that makes the rest look transparent.
class EventTipView : public BView {
public:
    explicit EventTipView(BRect frame);
    ~EventTipView() override;

    const LibString& Text() const { return m_text; }
    /// Neither of these redraws.
    void SetText(const char* text) { m_text = LibString(text); }
    /// Copies the screen anew.
    void Update();

    /// What the view paints over the copy.
    std::vector<BPolygon> Shape() const;

    void Draw(BRect updateRect) override;

private:
    BRect Panel() const { return {23, 21, Bounds().right - 8, Bounds().bottom}; }

    BPolygon m_outline;
    std::unique_ptr<BBitmap> m_screenCopy;
    std::unique_ptr<BBitmap> m_icon;
    LibString m_header = "Undefined";
    LibString m_text;
};
