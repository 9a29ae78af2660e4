#pragma once

#include <memory>

#include "platform/interface/BView.h"

/// The picture in the card's top-left corner.
class ZuraruvDragView : public BView {
public:
    explicit ZuraruvDragView(BPoint leftTop);
    ~ZuraruvDragView() override;

    void MessageReceived(BMessage* message) override;
    void Draw(BRect updateRect) override;

private:
    std::unique_ptr<BBitmap> m_bitmap;
};
