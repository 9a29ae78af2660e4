#pragma once

#include "foundation/LinkList.h"
#include "model/records/pimObject.h"

/// Records of mixed kinds on their way to or from a translator. It owns them like any list, so
/// whoever fills it from the master lists calls `UnLinkAll` before it goes.
class pimObjects : public LinkList<pimObject> {};
