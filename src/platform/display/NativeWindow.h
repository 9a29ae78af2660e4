#pragma once

#include "platform/app/BMessage.h"
#include "platform/display/WindowState.h"

#include <QImage>
#include <QRasterWindow>

#include <memory>
#include <mutex>

class NativeWindow;

/// What a window's thread and the display thread share.
struct WindowLink {
    BMessenger owner;
    /// For the display thread alone.
    NativeWindow* native = nullptr;

    std::mutex lock;
    QImage image;
    QRect changed;
};

/// Shows a window's image on the desktop and hands its events on. Lives in the display thread.
class NativeWindow : public QRasterWindow {
public:
    explicit NativeWindow(std::shared_ptr<WindowLink> link);
    ~NativeWindow() override;

    void Apply(const WindowState& state);
    const WindowState& State() const { return m_state; }
    /// With the border.
    BRect OuterFrame() const;

    void Send(const BMessage& message) const { m_link->owner.SendMessage(&message); }
    const BMessenger& Owner() const { return m_link->owner; }

    void Refresh(const QRect& area);
    /// Content and border, from the outer frame's top-left corner.
    void Render(QPainter& painter) const;

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void ApplyGeometry(bool frameChanged);
    void ReportFrame();
    /// Tells the desktop how this window manager frames a window, for windows yet to be placed.
    void NoteFrameMargins() const;
    void RequestClose();

    std::shared_ptr<WindowLink> m_link;
    WindowState m_state;
    bool m_applying = false;
};
