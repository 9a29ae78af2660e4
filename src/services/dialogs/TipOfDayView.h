#pragma once

#include "platform/interface/BView.h"

#include <memory>

class BBitmap;

/// The picture and the heading around a tip.
class TipOfDayView : public BView {
public:
    /// Of the strip at the left and of the heading.
    static constexpr float kMargin = 41;

    explicit TipOfDayView(BRect frame);
    ~TipOfDayView() override;

    void Draw(BRect updateRect) override;

private:
    std::unique_ptr<BBitmap> m_picture;
};
