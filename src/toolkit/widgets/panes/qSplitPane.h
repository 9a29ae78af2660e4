#pragma once

#include "platform/interface/BView.h"

/// Two panes with a bar between them. The primary button drags the bar, and the secondary turns
/// the split. The setters of bar, alignment, inset and jump lay out at once; the others count from
/// the next layout on.
class qSplitPane : public BView {
public:
    static constexpr uint32 kStacked = 0;
    static constexpr uint32 kSideBySide = 1;
    static constexpr uint32 kStateMessage = 'spst';

    /// Takes the panes over; either may be null. The bar starts in the middle.
    qSplitPane(BRect frame, BView* one, BView* two, uint32 alignment, uint32 resizingMode);

    /// The pane that is replaced is the caller's again.
    void AddChildOne(BView* view) { ReplacePane(m_one, view); }
    void AddChildTwo(BView* view) { ReplacePane(m_two, view); }

    void SetBarPosition(int32 position);
    int32 BarPosition() const { return m_position; }
    void SetBarThickness(int32 thickness);
    void SetAlignment(uint32 alignment);
    uint32 Alignment() const { return static_cast<uint32>(m_alignment); }
    void SetViewInsetBy(int32 inset);
    void SetMinSizeOne(int32 size) { m_minSizeOne = size; }
    void SetMinSizeTwo(int32 size) { m_minSizeTwo = size; }
    /// A locked bar cannot be dragged, and stays where it is even outside the minimum sizes.
    void SetBarLocked(bool locked) { m_barLocked = locked; }
    void SetBarAlignmentLocked(bool locked) { m_alignmentLocked = locked; }

    /// These only travel with the state.
    void SetJump(int32 jump);
    void SetViewOneDetachable(bool detachable) { m_oneDetachable = detachable; }
    void SetViewTwoDetachable(bool detachable) { m_twoDetachable = detachable; }

    bool IsEditable() const { return true; }
    void SetEditable(bool) {}

    /// A new message, which the caller owns.
    [[nodiscard]] BMessage* State() const;
    /// A missing flag reads as false; a missing number stays as it is.
    void SetState(const BMessage* state);

    /// Places the bar and the panes.
    void Update();

    void AttachedToWindow() override;
    void FrameResized(float width, float height) override;
    void Draw(BRect updateRect) override;
    void MouseDown(BPoint where) override;
    void MouseMoved(BPoint where, uint32 transit, const BMessage* dragged) override;
    void MouseUp(BPoint where) override;

private:
    template <typename Value>
    struct StateField {
        const char* key;
        Value qSplitPane::*member;
    };
    static const StateField<bool> kFlags[];
    static const StateField<int32> kNumbers[];

    bool IsSideBySide() const { return Alignment() == kSideBySide; }
    void ReplacePane(BView*& pane, BView* view);
    void Refresh();

    BView* m_one = nullptr;
    BView* m_two = nullptr;
    bool m_oneDetachable = false;
    bool m_twoDetachable = false;
    int32 m_alignment;
    int32 m_position;
    int32 m_thickness = 4;
    int32 m_jump = 1;
    int32 m_inset = 3;
    int32 m_minSizeOne = 0;
    int32 m_minSizeTwo = 0;
    bool m_barLocked = false;
    bool m_alignmentLocked = false;
    bool m_dragging = false;
    bool m_attached = false;
};
