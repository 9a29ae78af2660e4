#pragma once

#include <memory>

#include "platform/interface/BView.h"

class BMessageRunner;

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
    void DetachedFromWindow() override;

private:
    enum class Gesture { None, Dragging, PagingBack, PagingForward };

    float Along(BPoint point) const;
    float TrackLength() const;
    float ThumbLength() const;
    void PageTowardPointer();
    void RepeatPaging();
    void EndGesture();

    BView* m_target = nullptr;
    orientation m_orientation;
    float m_min = 0;
    float m_max = 0;
    float m_value = 0;
    float m_proportion = 0;
    float m_smallStep = 16;
    float m_largeStep = 100;
    bool m_stepsChosen = false;

    Gesture m_gesture = Gesture::None;
    bool m_hovered = false;
    float m_pointer = 0;
    float m_grip = 0;
    bigtime_t m_pressTime = 0;
    std::unique_ptr<BMessageRunner> m_repeater;
};
