/*
 * Declares a button whose four pictures cover on and off, each enabled and disabled. The setters
 * copy into owned slots, the getters lend pointers to those copies, and the behavior decides
 * whether Operate flips the value before it posts.
 */
#pragma once

#include <memory>

#include "platform/interface/controls/BControl.h"

class BPicture;

enum { B_ONE_STATE_BUTTON = 0, B_TWO_STATE_BUTTON = 1 };

/// A button that shows one of four pictures. It keeps copies of them; any may be null.
/// A two-state button flips its value with each click.
class BPictureButton : public BControl {
public:
    BPictureButton(BRect frame, const char* name, const BPicture* off, const BPicture* on,
                   BMessage* message, uint32 behavior = B_ONE_STATE_BUTTON,
                   uint32 resizingMode = B_FOLLOW_LEFT | B_FOLLOW_TOP,
                   uint32 flags = B_WILL_DRAW | B_NAVIGABLE);
    ~BPictureButton() override;

    void SetEnabledOff(const BPicture* picture);
    void SetEnabledOn(const BPicture* picture);
    void SetDisabledOff(const BPicture* picture);
    void SetDisabledOn(const BPicture* picture);
    // The button keeps ownership. The pointer ends when the slot is set again or the button is
    // destroyed, and it is null for an empty slot.
    BPicture* EnabledOff() const { return m_enabledOff.get(); }
    BPicture* EnabledOn() const { return m_enabledOn.get(); }
    BPicture* DisabledOff() const { return m_disabledOff.get(); }
    BPicture* DisabledOn() const { return m_disabledOn.get(); }

    void SetBehavior(uint32 behavior) { m_behavior = behavior; }
    uint32 Behavior() const { return m_behavior; }

    void Draw(BRect updateRect) override;
    void MouseDown(BPoint where) override;

protected:
    void Operate() override;

private:
    void Keep(std::unique_ptr<BPicture>& slot, const BPicture* picture);

    std::unique_ptr<BPicture> m_enabledOff;
    std::unique_ptr<BPicture> m_enabledOn;
    std::unique_ptr<BPicture> m_disabledOff;
    std::unique_ptr<BPicture> m_disabledOn;
    // Operate compares this only with B_TWO_STATE_BUTTON, so any other number acts as a one-state
    // button.
    uint32 m_behavior;
};
