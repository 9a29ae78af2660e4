#pragma once

#include "foundation/text/LibString.h"

/// Renumbers a list of built-in kinds so that saving it orphans nothing that contacts have filed:
/// each takes the uid of the live kind of its name (and type, where kinds have one), or else a uid
/// that the live list has never issued. Hold the store lock.
template <typename KindList>
void AdoptLiveUids(KindList& builtIn, const KindList& live) {
    uint32 lastUid = live.LastUid();
    for (auto* kind : builtIn) {
        const auto isSame = [kind](const auto* other) {
            if constexpr (requires { kind->Type(); }) {
                if (other->Type() != kind->Type())
                    return false;
            }
            return other->Name() == kind->Name();
        };
        auto match = live.begin();
        while (match != live.end() && !isSame(*match))
            ++match;
        kind->SetUid(match != live.end() ? (*match)->Uid() : ++lastUid);
    }
    builtIn.SetNextUid(lastUid);
}
