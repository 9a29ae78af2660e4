#include "model/settings/SharedNotesData.h"

namespace {

constexpr const char* kNoteTypes[] = {"Call",    "Conversation", "Letter",
                                      "Meeting", "Notes",        "E-mail"};

} // namespace

void SharedNotesData::SetDefault() {
    SetTo(kNoteTypes);
}
