#pragma once

#include "platform/interface/BView.h"

#include <memory>

/// Shows one of the program's pictures, and is as large as that picture.
class qBitmapView : public BView {
public:
    qBitmapView(BPoint leftTop, const char* name, const char* imageName);
    ~qBitmapView() override;

    void Draw(BRect updateRect) override;

private:
    std::unique_ptr<BBitmap> m_bitmap;
};
