/*
 * Turns the user's answer about unapplied edits into an outcome for the caller, and asks nothing
 * when the window has none.
 */
#include "toolkit/shell/UnappliedEdits.h"

#include "foundation/text/LibString.h"
#include "platform/interface/dialogs/BAlert.h"

EditsSettled SettleUnappliedEdits(UnappliedEdits& window) {
    LibString question;
    if (!window.HasUnappliedEdits(question))
        return EditsSettled::kNone;

    // These are the buttons' positions from the left, so they must keep the order of the labels
    // below.
    enum Answer : int32 { kCancel, kDontSave, kSave };
    auto* box =
        new BAlert("", question, "Cancel", "Don't Save", "Save", B_WIDTH_AS_USUAL, B_WARNING_ALERT);
    switch (box->Go()) {
    case kSave:
        return window.ApplyEdits() ? EditsSettled::kApplied : EditsSettled::kKept;
    case kDontSave:
        return EditsSettled::kDiscarded;
    default:
        return EditsSettled::kKept;
    }
}
