/*
 * Specialises the object list for attachments, with "name", a field `pimAttachment::Archive`
 * writes, as its restore tag.
 */
#pragma once

#include "model/records/pimAttachment.h"
#include "model/records/pimObjectList.h"

class pimAttachmentList : public pimObjectList<pimAttachment> {
public:
    std::string_view RestoreTag() const override { return "name"; }
};
