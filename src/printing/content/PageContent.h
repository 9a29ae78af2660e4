#pragma once

#include "platform/interface/BView.h"
#include "printing/content/PageContentItemList.h"
#include "printing/content/PageGuides.h"

/// The grid of one page and its editor. New bars are pulled out of the right and bottom margins,
/// and those in use are moved by their tabs in the top and left margins.
class PageContent : public BView {
public:
    explicit PageContent(BRect frame);

    /// No bars, and one note pad.
    void SetDefault();
    void Archive(BMessage& layout) const;
    void Restore(const BMessage& layout);

    int32 CountContent() const { return m_items.Size(); }
    int32 UsedVerticalBars() const { return UsedBars(B_VERTICAL); }
    int32 UsedHorizontalBars() const { return UsedBars(B_HORIZONTAL); }
    float VertBarToScreen(int32 index) const;
    float HorzBarToScreen(int32 index) const;

    /// The single section that holds the point. A bar's line belongs to the section after it.
    PageCell FindCell(BPoint where) const;
    /// The first bar in use within three pixels, or -1.
    int32 FindBar(BPoint where, orientation direction) const;

    /// Gives each item its rectangle, and deletes those that have collapsed.
    void ResizeCells();
    /// Lets the cells reach over a bar that has gone, and deletes items that then overlap.
    void AdjustCells();
    void EqualSpace(orientation direction);
    /// These put the bars back in order. The cells keep their numbers.
    void VerifyVerticalBars();
    void VerifyHorizontalBars();

    void Draw(BRect updateRect) override;
    /// Returns when the drag or the menu has ended.
    void MouseDown(BPoint where) override;

private:
    static constexpr float kMargin = 6;

    /// The coordinate that a bar of this direction moves along.
    static float Along(BPoint point, orientation direction) {
        return direction == B_VERTICAL ? point.x : point.y;
    }

    BRect PageArea() const { return Bounds().InsetByCopy(kMargin, kMargin); }
    float FarEdge(orientation direction) const {
        return Along(PageArea().RightBottom(), direction);
    }
    PageGuides::Bars& Bars(orientation direction);
    const PageGuides::Bars& Bars(orientation direction) const;
    int32 UsedBars(orientation direction) const;
    float BarToScreen(int32 index, orientation direction) const;
    void VerifyBars(orientation direction);
    void FindSection(BPoint where, orientation direction, int32& from, int32& to) const;
    void DrawBars();

    void PullOutBar(BPoint where, orientation direction);
    void MoveBar(BPoint where, orientation direction, int32 index);
    void DragBar(BPoint start, orientation direction, float& position);
    void StrokeDraggedBar(float place, orientation direction);
    void PressItem(BPoint where);
    void DragContent(BPoint start, int handle, PageContentItem& item);
    bool OverlapsOthers(BRect outline, const PageContentItem& item) const;
    void SnapEdge(PageContentItem& item, int handle, BPoint where);

    void RunMenu(BPoint where);
    void PlaceBar(BPoint where, int32 percent);

    PageGuides m_guides;
    PageContentItemList m_items;
};
