#pragma once

#include "platform/interface/RecordingWindow.h"
#include "toolkit/entry/LibEditEntry.h"
#include "toolkit/entry/LibEditFrame.h"

#include <gtest/gtest.h>

/// A window with the entry under test, which has the focus and posts 'e', and a second entry.
template <typename Entry>
struct EntryForm {
    explicit EntryForm(Entry* tested) : entry(tested) {
        entry->SetEditCommand('e');
        auto* panel = new BView(BRect(0, 0, 399, 299), "panel", B_FOLLOW_ALL, 0);
        panel->AddChild(new LibEditFrame(entry, "frame", "Name", 60));
        panel->AddChild(next);
        window = driver::Show(new RecordingWindow({panel}));
        Change([&] { entry->MakeFocus(); });
    }

    void Change(const std::function<void()>& change) { driver::Change(window.get(), change); }

    /// Types over all that the entry holds.
    void Retype(const std::string& keys) {
        Change([&] {
            entry->MakeFocus();
            entry->SelectAll();
        });
        driver::Type(keys);
    }

    std::string Text() {
        std::string text;
        driver::Inspect(window.get(), [&] { text = entry->Text(); });
        return text;
    }

    /// The text with the selection in brackets.
    std::string Selection() {
        int32 start = 0;
        int32 end = 0;
        driver::Inspect(window.get(), [&] { entry->GetSelection(&start, &end); });
        return Text().insert(end, "]").insert(start, "[");
    }

    std::string Focus() {
        std::string name;
        driver::Inspect(window.get(), [&] { name = window->CurrentFocus()->Name(); });
        return name;
    }

    std::string Commands() { return window->TakeCommands(); }

    Entry* entry;
    LibEditEntry* next = new LibEditEntry(BPoint(250, 250), 100, "next");
    driver::OwnedWindow<RecordingWindow> window;
};

inline constexpr BPoint kEntryPlace(80, 20);
