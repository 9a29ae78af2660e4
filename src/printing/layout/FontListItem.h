#pragma once

#include "foundation/text/LibString.h"
#include "platform/interface/lists/BListItem.h"

/// One of a template's fonts. Its name is written in that font, which need not be installed.
class FontListItem : public BListItem {
public:
    explicit FontListItem(const char* name) : m_name(name) {}

    void SetFont(const LibString& family, const LibString& style, int32 size);
    const LibString& Family() const { return m_family; }
    const LibString& Style() const { return m_style; }
    int32 Size() const { return m_size; }
    LibString SizeText() const;

    void DrawItem(BView* owner, BRect frame, bool complete = false) override;

private:
    LibString m_name;
    LibString m_family;
    LibString m_style;
    int32 m_size = 0;
};
