#pragma once

#include "model/settings/SharedData.h"
#include "model/settings/formats/ContactFormatList.h"

class pimContact;

/// The templates by which contacts are copied and printed as text.
class SharedContactFormatData : public SharedData {
public:
    /// Starts empty.
    explicit SharedContactFormatData(uint32 notifyCode = 0)
        : SharedData("contact_format", notifyCode) {}

    const ContactFormatList& Formats() const { return m_formats; }
    ContactFormatList& Formats() { return m_formats; }

    /// The format at `position` filled in; empty when there is none. `addressKind` applies to a
    /// contact without a default address. `cut` drops what follows the last tag, if the format
    /// allows.
    LibString Format(int32 position, const pimContact* contact, uint32 addressKind, bool cut);

    /// Replaces up to five occurrences; for an empty value the blanks behind the tag go too.
    /// Returns the index behind the last value placed, or 0 when the text has no such tag.
    static int32 ReplaceTag(LibString& text, const char* tag, const LibString& value);

    void Archive(BMessage& archive) const override;
    void Restore(const BMessage& archive) override;
    void SetDefault() override;

private:
    ContactFormatList m_formats;
};
