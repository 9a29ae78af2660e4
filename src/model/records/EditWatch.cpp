/*
 * Holds the one edit count that all watches share, atomic so that threads can raise it
 * concurrently.
 */
#include "model/records/EditWatch.h"

#include <atomic>

namespace {

std::atomic<uint32> edits = 0;

} // namespace

uint32 EditWatch::Edits() {
    return edits;
}

void EditWatch::CountEdit() {
    ++edits;
}
