#pragma once

#include "platform/support/BPoint.h"
#include "platform/support/Types.h"

class BView;
class LibPictureButton;

/// Stacks the picture buttons that stand beside a list of contacts.
class ContactButtons {
public:
    ContactButtons(BView& parent, BPoint leftTop, uint32 resizingMode)
        : m_parent(parent), m_next(leftTop), m_resizingMode(resizingMode) {}

    // The parent owns the buttons.
    LibPictureButton* AddPlus(const char* name, uint32 command);
    LibPictureButton* AddMinus(const char* name, uint32 command);
    LibPictureButton* AddInfo(const char* name, uint32 command);

private:
    LibPictureButton* Add(const char* name, uint32 command, const char* image, const char* tip);

    BView& m_parent;
    BPoint m_next;
    uint32 m_resizingMode;
};
