/*
 * Swallows '+' and '-' even when the entry is read-only or has nothing to step, and selects the
 * text and posts the change only after a successful step.
 */
#include "toolkit/entry/LibEditStepEntry.h"

bool LibEditStepEntry::CheckChar(char& key) {
    if (key != '+' && key != '-')
        return true;
    if (IsEditable() && Step(key == '+' ? 1 : -1)) {
        SelectAll();
        PostEditChange();
    }
    return false;
}
