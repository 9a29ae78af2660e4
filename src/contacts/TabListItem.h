/*
 * A list item that keeps its own copy of a tab's name, which serves both as the label drawn and as
 * the filter to apply.
 */
#pragma once

#include "foundation/text/LibString.h"
#include "platform/interface/lists/BListItem.h"

/// One filter tab.
class TabListItem : public BListItem {
public:
    explicit TabListItem(const char* name = "") : m_name(name) {}

    const LibString& Name() const { return m_name; }
    void SetName(const char* name) { m_name = name; }

    void DrawItem(BView* owner, BRect frame, bool complete = false) override;
    void Update(BView* owner, const BFont* font) override;

private:
    LibString m_name;
};
