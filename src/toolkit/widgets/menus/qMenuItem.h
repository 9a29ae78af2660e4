#pragma once

#include "platform/interface/menus/BMenuItem.h"

#include <memory>

class BBitmap;

/// A menu item that can show one of the program's pictures in front of its label.
class qMenuItem : public BMenuItem {
public:
    qMenuItem(const char* label, BMessage* message, char shortcut = 0, uint32 modifiers = 0);
    ~qMenuItem() override;

    /// Null, or a name that no resource has, leaves the item without a picture.
    void SetBitmap(const char* resourceName);
    const BBitmap* Bitmap() const { return m_bitmap.get(); }

protected:
    void GetContentSize(float* width, float* height) override;
    void DrawContent() override;

private:
    float LabelIndent() const;

    std::unique_ptr<BBitmap> m_bitmap;
};
