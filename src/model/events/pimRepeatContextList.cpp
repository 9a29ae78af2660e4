/*
 * Both lookups share one text search and differ in the accessor compared.
 */
#include "model/events/pimRepeatContextList.h"

#include "model/events/FindByText.h"

void pimRepeatContextList::Add(const char* name, const char* rule) {
    Insert(new pimRepeatContext(name, rule));
}

const pimRepeatContext* pimRepeatContextList::Find(const char* name) const {
    return FindByText(*this, &pimRepeatContext::Name, name);
}

// Presets carry no end word, so `rule` must not either.
const pimRepeatContext* pimRepeatContextList::FindByCycle(const char* rule) const {
    return FindByText(*this, &pimRepeatContext::Rule, rule);
}
