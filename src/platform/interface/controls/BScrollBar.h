#pragma once

#include <optional>

#include "platform/interface/BView.h"

constexpr float B_V_SCROLL_BAR_WIDTH = 14;
constexpr float B_H_SCROLL_BAR_HEIGHT = 14;

/// Scrolls its target: the bar's value is the left or top edge of the target's bounds.
class BScrollBar : public BView {
public:
    BScrollBar(BRect frame, const char* name, BView* target, float min, float max,
               orientation direction);
    ~BScrollBar() override;

    void SetTarget(BView* target);
    BView* Target() const { return m_target; }
    orientation Orientation() const { return m_orientation; }

    /// Rounded to a whole pixel and kept within the range.
    void SetValue(float value);
    float Value() const { return m_value; }
    /// Scrolls the target.
    virtual void ValueChanged(float value);

    void SetRange(float min, float max);
    void GetRange(float* min, float* max) const;
    /// The share of the content that shows, from 0 to 1.
    void SetProportion(float proportion);
    float Proportion() const { return m_proportion; }
    void SetSteps(float smallStep, float largeStep);
    /// The steps that suit the target. They count until its owner chooses others with `SetSteps`.
    void SuggestSteps(float smallStep, float largeStep);
    void GetSteps(float* smallStep, float* largeStep) const;

    /// Invalid when there is nothing to scroll.
    BRect ThumbFrame() const;

    void Draw(BRect updateRect) override;
    void MouseDown(BPoint where) override;
    void MouseMoved(BPoint where, uint32 transit, const BMessage* dragged) override;
    void MouseUp(BPoint where) override;
    void MessageReceived(BMessage* message) override;

private:
    float Along(BPoint point) const;
    float TrackLength() const;
    float ThumbLength() const;
    BRect WholeTrack() const;
    /// The thumb's breadth, from `start` to `end` along the bar.
    BRect Stretch(float start, float end) const;
    int32 SideOfThumb(BPoint point) const;
    void PageWhileHeld(BPoint where);

    BView* m_target = nullptr;
    orientation m_orientation;
    float m_min = 0;
    float m_max = 0;
    float m_value = 0;
    float m_proportion = 0;
    float m_smallStep = 16;
    float m_largeStep = 100;
    bool m_stepsChosen = false;
    /// While the thumb is dragged, how far along it the pointer holds it.
    std::optional<float> m_grip;
};
