#pragma once

class ProgressWin;
class pimObject;

/// One step, with a contact's full name or an event's title. The window may be null.
void AdvanceProgress(ProgressWin* progress, const pimObject& record);

/// A progress window in the middle of the screen, for the length of a scope.
class ScopedProgress {
public:
    /// Unless it is `wanted` there is no window, and nothing happens.
    ScopedProgress(bool wanted, const char* label, int steps = 0);
    ~ScopedProgress();
    ScopedProgress(const ScopedProgress&) = delete;
    ScopedProgress& operator=(const ScopedProgress&) = delete;

    ProgressWin* Window() const { return m_window; }
    void StartPhase(const char* label, int steps);

private:
    ProgressWin* m_window = nullptr;
};
