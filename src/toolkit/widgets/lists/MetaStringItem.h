#pragma once

#include "platform/app/BMessage.h"
#include "platform/interface/lists/BStringItem.h"

/// A list item that carries a message, for its owner to fill and read back.
class MetaStringItem : public BStringItem {
public:
    explicit MetaStringItem(const char* text) : BStringItem(text) {}

    BMessage& Message() { return m_message; }
    const BMessage& Message() const { return m_message; }

private:
    BMessage m_message;
};
