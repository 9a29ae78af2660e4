#pragma once

#include <vector>

#include "foundation/text/LibString.h"
#include "model/context/FormatContext.h"
#include "platform/interface/controls/BBox.h"

class pimContact;

/// A contact at a glance, in pages that the user turns by the corner. It keeps a copy of what it
/// shows, so only `SetContact` needs the settings of `context`: its kinds of telephone, and its
/// formats of dates and times.
class pimInfoView : public BBox {
public:
    static constexpr float kHeight = 90;

    struct Row {
        LibString label;
        LibString text;
    };
    struct Page {
        LibString title;
        std::vector<Row> rows;
    };

    pimInfoView(const FormatContext& context, BPoint leftTop, float width, const char* name);

    /// Stays on a page of the same title if the contact has one. Null shows nothing.
    /// The caller holds the store lock, and invalidates the view afterwards.
    void SetContact(const pimContact* contact);
    /// 0 when no contact is shown.
    uint32 Uid() const { return m_uid; }

    /// The number of pages.
    int32 Depth() const { return static_cast<int32>(m_pages.size()); }
    /// Null when no contact is shown.
    const Page* CurrentPage() const;
    /// Wraps around, and leaves the box's label alone.
    void NextPage();

    void Draw(BRect updateRect) override;
    void MouseDown(BPoint where) override;

private:
    void ShowTitle();
    void DrawRows(const Page& page, BRect inner);
    void DrawCorner(BPoint corner);

    const FormatContext m_context;
    std::vector<Page> m_pages;
    int32 m_pageIndex = 0;
    uint32 m_uid = 0;
};
