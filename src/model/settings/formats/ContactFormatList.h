#pragma once

#include "foundation/LinkList.h"
#include "model/settings/formats/ContactFormat.h"

class BMessage;

class ContactFormatList : public LinkList<ContactFormat> {
public:
    ContactFormat* Add(const char* name, const char* text, bool strip);

    void Archive(BMessage& archive) const;
    void Restore(const BMessage& archive);
};
