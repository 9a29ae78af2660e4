/*
 * Declares a slider that holds its value between two limits fixed at construction. Mouse and key
 * handlers set the value through SetValue, and the drawing side reads it back through
 * PointForValue. The value saved at the start of a drag links the mouse handlers.
 */
#pragma once

#include <optional>

#include "platform/interface/controls/BControl.h"

enum thumb_style { B_BLOCK_THUMB, B_TRIANGLE_THUMB };
enum hash_mark_location { B_HASH_MARKS_NONE, B_HASH_MARKS_BOTTOM };

/// A horizontal slider. It posts its message when a drag or a key has changed the value.
class BSlider : public BControl {
public:
    BSlider(BRect frame, const char* name, const char* label, BMessage* message, int32 minValue,
            int32 maxValue, thumb_style thumb = B_BLOCK_THUMB,
            uint32 resizingMode = B_FOLLOW_LEFT | B_FOLLOW_TOP,
            uint32 flags = B_WILL_DRAW | B_NAVIGABLE | B_FRAME_EVENTS);

    /// Keeps the value within the limits.
    void SetValue(int32 value) override;
    // Null stands for an empty text.
    void SetLimitLabels(const char* minLabel, const char* maxLabel);
    const char* MinLimitLabel() const { return m_minLabel.c_str(); }
    const char* MaxLimitLabel() const { return m_maxLabel.c_str(); }
    void SetHashMarks(hash_mark_location location);
    // Counts the marks at both ends too. Below 2 none are drawn, and none show while the location
    // is B_HASH_MARKS_NONE.
    void SetHashMarkCount(int32 count);
    void SetBarColor(rgb_color color);

    /// The middle of the thumb at this value.
    BPoint PointForValue(int32 value) const;

    void Draw(BRect updateRect) override;
    void MouseDown(BPoint where) override;
    void MouseMoved(BPoint where, uint32 transit, const BMessage* dragged) override;
    void MouseUp(BPoint where) override;
    void KeyDown(const char* bytes, int32 numBytes) override;

private:
    BRect BarFrame() const;
    int32 ValueForPoint(BPoint point) const;
    void DrawHashMarks();
    void DrawThumb();

    int32 m_min;
    // Not below m_min, which the clamping in SetValue relies on.
    int32 m_max;
    thumb_style m_thumb;
    hash_mark_location m_hashMarks = B_HASH_MARKS_NONE;
    int32 m_hashMarkCount = 0;
    rgb_color m_barColor;
    std::string m_minLabel;
    std::string m_maxLabel;
    // Holds a value only during a drag, so it also tells MouseMoved and MouseUp whether one is
    // under way.
    std::optional<int32> m_valueBeforeDrag;
};
