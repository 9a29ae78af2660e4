#include "model/settings/formats/ContactFormatList.h"

#include "platform/app/BMessage.h"

ContactFormat* ContactFormatList::Add(const char* name, const char* text, bool strip) {
    auto* format = new ContactFormat(name, text, strip);
    Insert(format);
    return format;
}

void ContactFormatList::Archive(BMessage& archive) const {
    for (const ContactFormat* format : *this) {
        archive.AddString("name", format->Name().String());
        archive.AddString("value", format->Template().String());
        archive.AddBool("strip", format->Strip());
    }
}

void ContactFormatList::Restore(const BMessage& archive) {
    Clear();
    for (int32 index = 0; archive.HasString("name", index); ++index) {
        Add(archive.FindString("name", index), archive.FindString("value", index),
            archive.FindBool("strip", index));
    }
}
