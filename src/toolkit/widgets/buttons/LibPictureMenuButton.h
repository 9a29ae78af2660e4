#pragma once

#include "foundation/LinkList.h"
#include "toolkit/widgets/buttons/LibPictureButton.h"

/// One entry of a picture button's menu. Compares by its label.
struct LibPictureItem {
    LibString label;
    /// 0 posts nothing.
    uint32 command = 0;

    bool operator==(const LibPictureItem& other) const { return label == other.label; }
    bool operator>(const LibPictureItem& other) const { return label > other.label; }
};

/// A picture button that drops a menu, and posts the chosen entry's command to its window.
class LibPictureMenuButton : public LibPictureButton {
public:
    LibPictureMenuButton(BPoint leftTop, int32 width, int32 height, const char* name,
                         const char* imageName, uint32 resizingMode = B_FOLLOW_LEFT | B_FOLLOW_TOP);

    void AddItem(const char* label, uint32 command);
    void MakeEmpty();

    /// The entry chosen at the last press; -1 and "" when that press posted nothing.
    int32 CurrentSelection() const { return m_selection; }
    LibString Text();

    void MouseDown(BPoint where) override;

protected:
    void Operate() override;

private:
    LinkList<LibPictureItem> m_entries;
    int32 m_selection = -1;
};
