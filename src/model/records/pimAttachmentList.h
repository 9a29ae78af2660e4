#pragma once

#include "model/records/pimAttachment.h"
#include "model/records/pimObjectList.h"

class pimAttachmentList : public pimObjectList<pimAttachment> {
public:
    const char* RestoreTag() const override { return "name"; }
};
