#pragma once

#include "model/records/pimNote.h"
#include "model/records/pimObjectList.h"

/// A contact's notes.
class pimNoteList : public pimObjectList<pimNote> {
public:
    /// The first note of the type; `create` appends an empty one, with uid 0, when there is none.
    pimNote* FindByType(const char* type, bool create = false);
    const pimNote* FindByType(const char* type) const;

    std::string_view RestoreTag() const override { return "notes_subject"; }
};
