#pragma once

#include "foundation/LinkList.h"
#include "translators/vcard/PrefMap.h"

class BCheckBox;
class LibMenuButton;

/// The rows of one type map, of which three controls show one at a time.
class PrefMapList : public LinkList<PrefMap> {
public:
    /// Shows the row that `source` has marked.
    void Update(LibMenuButton* source, LibMenuField* destination, BCheckBox* isDefault);
    /// First takes the other two controls into the row that they have been showing.
    void Adjust(LibMenuButton* source, LibMenuField* destination, BCheckBox* isDefault);

    /// Null when no row is the default.
    PrefMap* Default() const;
    void SetAllDefault(bool isDefault);

    void Archive(BMessage& archive) const;
    /// Only into the rows that it already has.
    void Restore(const BMessage& archive);

private:
    PrefMap* Shown() const;

    LibString m_shownSource;
};
