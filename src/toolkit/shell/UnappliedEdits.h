#pragma once

class LibString;

/// A window that holds what the user typed until it is applied, and that is asked about it before
/// it is lost: when the program quits, or when the window is given something else to edit.
class UnappliedEdits {
public:
    virtual ~UnappliedEdits() = default;

    /// False when nothing waits to be applied. Otherwise the window is brought forward and the
    /// question names what was edited. Takes the window's lock.
    virtual bool HasUnappliedEdits(LibString& question) = 0;
    /// As its OK button does; false when the edits cannot be applied, which the window has told
    /// the user. Takes the window's lock.
    virtual bool ApplyEdits() = 0;
};

/// What became of the edits that a window held.
enum class EditsSettled {
    kNone,
    /// On their way to the store, which may not have them yet.
    kApplied,
    kDiscarded,
    /// The user chose to go on editing, or the edits could not be applied.
    kKept,
};

/// Asks "Save", "Don't Save" or "Cancel" when the window holds unapplied edits. Waits for the
/// user, so the caller holds no lock.
EditsSettled SettleUnappliedEdits(UnappliedEdits& window);
