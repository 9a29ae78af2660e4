#pragma once

#include "platform/support/BRect.h"

#include <memory>
#include <vector>

class BMessenger;
class NativeWindow;
class QImage;
class QWindow;
struct WindowLink;

/// The program's native windows: their order, which one is active and which ones a modal window
/// holds back. For the display thread.
class WindowStack {
public:
    static WindowStack& Get();

    /// The stack owns the window until `Destroy`.
    NativeWindow* Create(std::shared_ptr<WindowLink> link);
    void Destroy(NativeWindow* window);

    void Show(NativeWindow* window);
    void Hide(NativeWindow* window);
    void Activate(NativeWindow* window);
    /// When the window is the active one, the one that was active before it takes over.
    void PassActivationOn(const NativeWindow* window);
    NativeWindow* Active() const { return m_active; }
    const std::vector<NativeWindow*>& Shown() const { return m_shown; }

    /// The modal window that keeps input from this one: the last that was shown after it.
    NativeWindow* Blocker(const NativeWindow* window) const;
    NativeWindow* WindowAt(BPoint point) const;
    NativeWindow* WindowOf(const BMessenger& owner) const;

    void AnnounceScreenChange() const;
    /// The windows in that part of the screen, over a plain ground.
    QImage Compose(BRect area) const;

private:
    WindowStack();
    ~WindowStack();

    void FocusChanged(QWindow* focus);
    void SetActive(NativeWindow* window);
    void Raise(NativeWindow* window);
    NativeWindow* OwnerFor(const NativeWindow* window) const;
    std::vector<NativeWindow*> BackToFront() const;

    std::vector<std::unique_ptr<NativeWindow>> m_windows;
    /// The visible windows, in the order in which they were shown and in which they were raised.
    std::vector<NativeWindow*> m_shown;
    std::vector<NativeWindow*> m_raised;
    NativeWindow* m_active = nullptr;
};
