#pragma once

#include "platform/app/BMessage.h"

/// The attributes of an xmlTag: one string field for each, named after it.
class xmlTagModifiers : public BMessage {
public:
    void Clear() { MakeEmpty(); }
    bool operator==(const xmlTagModifiers&) const { return false; }
};
