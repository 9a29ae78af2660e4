#pragma once

#include "platform/interface/controls/BBox.h"

#include <memory>

class BBitmap;

/// A framed section with a small picture of a handheld beside each of its rows.
class PalmBox : public BBox {
public:
    static constexpr float kRowHeight = 25;

    PalmBox(BRect frame, const char* name, const char* label, int imageCount);
    ~PalmBox() override;

    void Draw(BRect updateRect) override;

private:
    int m_imageCount;
    std::unique_ptr<BBitmap> m_image;
};
