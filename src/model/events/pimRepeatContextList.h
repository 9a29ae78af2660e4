#pragma once

#include "foundation/LinkList.h"
#include "model/events/pimRepeatContext.h"

class pimRepeatContextList : public LinkList<pimRepeatContext> {
public:
    void Add(const char* name, const char* rule);

    /// The first preset with exactly this name or rule, or null.
    const pimRepeatContext* Find(const char* name) const;
    const pimRepeatContext* FindByCycle(const char* rule) const;
};
