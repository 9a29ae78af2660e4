/*
 * A list item that keeps its own copy of a text.
 */
#pragma once

#include <string>

#include "platform/interface/lists/BListItem.h"

class BStringItem : public BListItem {
public:
    explicit BStringItem(const char* text, uint32 outlineLevel = 0, bool expanded = true);

    void SetText(const char* text) { m_text = text ? text : ""; }
    /* The pointer holds only until the text changes or the item is deleted. */
    const char* Text() const { return m_text.c_str(); }

    void DrawItem(BView* owner, BRect frame, bool complete = false) override;

private:
    std::string m_text;
};
