/*
 * Finds a contact's notes by type, with one search behind both forms. A missing note is built
 * directly instead of through `Create`, so it uses up no uid.
 */
#include "model/records/pimNoteList.h"

#include "model/records/ListSearch.h"

namespace {

pimNote* FirstOfType(const pimNoteList& list, const char* type) {
    return FirstMatch(list, [=](const pimNote& note) { return note.Type() == type; });
}

} // namespace

pimNote* pimNoteList::FindByType(const char* type, bool create) {
    pimNote* note = FirstOfType(*this, type);
    if (!note && create) {
        note = new pimNote(type);
        Insert(note);
    }
    return note;
}

const pimNote* pimNoteList::FindByType(const char* type) const {
    return FirstOfType(*this, type);
}
