/*
 * Supplies the views, the window and the journal with which tests record what the interface told
 * them. Probe passes its hooks on to functions that a test can replace at any time, and those
 * functions usually write to a Journal. ProbeWindow writes to the journal by itself. A test acts
 * through the driver and then compares the text from Take with the events it expects.
 */
#pragma once

#include "support/driver/Driver.h"

#include <gtest/gtest.h>

#include <utility>

constexpr rgb_color kRed = {255, 0, 0};
constexpr rgb_color kGreen = {0, 255, 0};
constexpr rgb_color kBlue = {0, 0, 255};

/// What views and windows were told, in order, from whichever thread.
class Journal {
public:
    // Entries are joined by ", " under the lock, so entries from several threads may interleave
    // but do not tear.
    void Add(const std::string& entry) {
        const std::lock_guard guard(m_lock);
        m_entries += (m_entries.empty() ? "" : ", ") + entry;
    }

    std::string Take() {
        const std::lock_guard guard(m_lock);
        // Reading and emptying happen under one lock, so an entry added meanwhile falls into this
        // Take or the next and is not lost.
        return std::exchange(m_entries, {});
    }

private:
    std::mutex m_lock;
    std::string m_entries;
};

// Fractions are cut off towards zero, so 7.9 and -50.2 give "7/-50".
inline std::string Text(BPoint point) {
    return std::to_string(static_cast<int>(point.x)) + "/" +
           std::to_string(static_cast<int>(point.y));
}

/// A view whose hooks a test fills in.
class Probe : public BView {
public:
    explicit Probe(BRect frame, const char* name = "probe", uint32 resizingMode = B_FOLLOW_NONE,
                   uint32 flags = B_WILL_DRAW | B_FRAME_EVENTS)
        : BView(frame, name, resizingMode, flags) {}

    // The child belongs to the view tree once it is added, and the returned pointer is just for
    // the test's use. It has the default flags and gets no keyboard focus by Tab until a test
    // makes it navigable.
    Probe* Add(BRect frame, const char* name, uint32 resizingMode = B_FOLLOW_NONE) {
        auto* child = new Probe(frame, name, resizingMode);
        AddChild(child);
        return child;
    }

    // The hooks for attaching, detaching and resizing share one function and differ by the word
    // they pass, which keeps their order visible in a single journal.
    void AttachedToWindow() override { onTree("attached"); }
    void AllAttached() override { onTree("all"); }
    void DetachedFromWindow() override { onTree("detached"); }
    void FrameResized(float, float) override { onTree("resized"); }
    void Draw(BRect updateRect) override { onDraw(updateRect); }
    void Pulse() override { onPulse(); }
    void MouseDown(BPoint where) override { onMouseDown(where); }
    void MouseUp(BPoint where) override { onMouseUp(where); }
    void MouseMoved(BPoint, uint32 transit, const BMessage* dragged) override {
        onMouseMoved(transit, dragged);
    }
    void KeyDown(const char* bytes, int32 numBytes) override {
        onKeyDown(std::string(bytes, numBytes));
        // The base class runs whatever the hook did, since moving the focus by Tab depends on it.
        // A hook may therefore remove its view but must not delete it.
        BView::KeyDown(bytes, numBytes);
    }
    void MessageReceived(BMessage* message) override {
        // A hook that returns true keeps the message. With false it goes on to the base class,
        // which is how a drop gets to the parent.
        if (!onMessage(*message))
            BView::MessageReceived(message);
    }
    bool TakesEnterKey() const override { return takesEnter; }

    // The hooks start as functions that do nothing, because calling an empty std::function throws.
    std::function<void(const char*)> onTree = [](auto) {};
    std::function<void(BRect)> onDraw = [](auto) {};
    std::function<void()> onPulse = [] {};
    std::function<void(BPoint)> onMouseDown = [](auto) {};
    std::function<void(BPoint)> onMouseUp = [](auto) {};
    std::function<void(uint32, const BMessage*)> onMouseMoved = [](auto, auto) {};
    std::function<void(std::string)> onKeyDown = [](auto) {};
    std::function<bool(const BMessage&)> onMessage = [](auto&) { return false; };
    bool takesEnter = false;
};

/// Notes its activation, its function keys and the commands below 100 that reach it.
class ProbeWindow : public BWindow {
public:
    // The window keeps a reference to the journal, so the journal must outlive it.
    ProbeWindow(Journal& journal, BRect frame, const char* name, window_type type = B_TITLED_WINDOW,
                uint32 flags = 0)
        : BWindow(frame, name, type, flags), m_journal(journal) {}

    Probe* Fill() {
        auto* view = new Probe(Bounds(), "page", B_FOLLOW_ALL_SIDES);
        AddChild(view);
        return view;
    }

    void WindowActivated(bool active) override {
        m_journal.Add(Name() + std::string(active ? " on" : " off"));
    }

    void MessageReceived(BMessage* message) override {
        // A message with a "key" other than 0 is a function key, and its number is one less than
        // the code: key 3 gives "F2". Other messages count as commands if below 100, and the rest
        // are dropped. Nothing is passed to the base class.
        if (const int32 key = message->FindInt32("key"))
            m_journal.Add("F" + std::to_string(key - 1) + (message->what == B_KEY_UP ? " up" : ""));
        else if (message->what < 100)
            m_journal.Add("command " + std::to_string(message->what));
    }

private:
    Journal& m_journal;
};
