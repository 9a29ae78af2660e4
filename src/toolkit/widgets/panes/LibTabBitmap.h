#pragma once

#include "platform/interface/controls/BTab.h"

#include <memory>

class BBitmap;

/// A tab with a small picture in front of its label.
class LibTabBitmap : public BTab {
public:
    /// A picture among the program's resources; without it the label stands alone.
    explicit LibTabBitmap(const char* imageName);
    /// 16 by 16 palette indexes.
    explicit LibTabBitmap(const void* bits);
    ~LibTabBitmap() override;

    void DrawLabel(BView* owner, BRect frame) override;

private:
    std::unique_ptr<BBitmap> m_bitmap;
};
