#pragma once

#include "platform/app/BLooper.h"
#include "platform/app/BMessenger.h"

class BWindow;
class Registration;
struct app_info;

/// Cursors are 68 bytes: the size (16), the depth (1), the hot spot's row and column, and then
/// sixteen rows of image and sixteen of mask, two bytes each, leftmost pixel first.
/// These two stand for the desktop's own cursors and are recognised by their address.
extern const uchar B_HAND_CURSOR[68];
extern const uchar B_I_BEAM_CURSOR[68];

/// Implemented by the display. Called from any thread.
class CursorDisplay {
public:
    virtual void SetCursor(const void* cursor) = 0;
    virtual void SetCursorHidden(bool hidden) = 0;
    /// Hides the cursor until the mouse next moves.
    virtual void ObscureCursor() = 0;

protected:
    ~CursorDisplay() = default;
};

/// A program's main looper, and its address for other programs. It needs no display.
///
/// One program runs for each signature. A second one hands the files on its command line to the
/// first, and exits from this constructor; if its command line starts with an option, it does so
/// only after `ArgvReceived`.
class BApplication : public BLooper {
public:
    explicit BApplication(const char* signature);
    /// Quits the windows that are left.
    ~BApplication() override;

    /// Runs the loop on the calling thread, until `Quit`. First come `ArgvReceived` (if there are
    /// arguments), `RefsReceived` (if they are files) and `ReadyToRun`, and then the queue.
    thread_id Run() override;
    /// Makes `Run` return. Neither waits nor deletes the application.
    void Quit() override;
    /// Asks each window in turn and quits it, stopping at the first that refuses.
    bool QuitRequested() override;
    void DispatchMessage(BMessage* message, BHandler* handler) override;

    virtual void ReadyToRun() {}
    virtual void ArgvReceived(int32 argc, char** argv) {}
    virtual void RefsReceived(BMessage* message) {}
    virtual void AboutRequested() {}
    virtual void Pulse() {}

    /// Why other programs cannot reach this one, such as `B_DEVICE_FULL` for a full runtime
    /// folder; `B_OK` when they can. A server that others cannot reach has no use.
    status_t InitCheck() const { return m_registrationStatus; }
    /// True until `ReadyToRun` has returned.
    bool IsLaunching() const { return m_launching; }
    /// Whether other programs reach this one by its signature. Not yet, in a second launch whose
    /// command line starts with an option, until it has handed over.
    bool IsRegistered() const { return m_registration != nullptr; }
    /// Whether the command line starts with an option, which `ArgvReceived` deals with.
    static bool StartedWithOption();
    /// The files named on the command line, as `RefsReceived` is handed them during `Run`; none
    /// when it starts with an option.
    static BMessage FilesOnCommandLine();
    const char* Signature() const { return Name(); }
    status_t GetAppInfo(app_info* info) const;

    void SetCursor(const void* cursor);
    void ShowCursor();
    void HideCursor();
    void ObscureCursor();
    bool IsCursorHidden() const { return m_cursorHidden; }
    /// Until there is one, the cursor calls do nothing.
    static void SetCursorDisplay(CursorDisplay* display);

    /// In the order they were made.
    static int32 CountWindows();
    static BWindow* WindowAt(int32 index);
    /// For the constructor and destructor of `BWindow`, which passes itself as both.
    static void RegisterWindow(BWindow* window, BLooper* looper);
    static void UnregisterWindow(BWindow* window);

protected:
    /// Quits all windows but `spared`, oldest first. With `ask`, false at the first that refuses.
    bool QuitWindows(bool ask, const BWindow* spared = nullptr);

private:
    status_t Register();
    void RegisterOrHandOver();
    void Launch();
    void DispatchArguments(const BMessage& message);
    void SetCursorHidden(bool hidden);

    std::unique_ptr<Registration> m_registration;
    status_t m_registrationStatus = B_OK;
    std::atomic<bool> m_launching = true;
    std::atomic<bool> m_cursorHidden = false;
};

/// Null while there is no application object.
extern BApplication* be_app;
