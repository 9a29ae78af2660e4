#pragma once

#include "preferences/PrefTableView.h"

class SharedStringCodeData;

/// A table panel of names and their abbreviations.
class PrefStringCodeView : public PrefTableView {
public:
    PrefStringCodeView(const char* key, const char* label);

    using PrefTableView::Validate;
    /// Warns of each missing abbreviation, which the user may accept.
    bool Validate() override;

    /// A plain text of the list shows without an abbreviation.
    void SetTo(const SharedStringCodeData& entries);
    void SetFrom(SharedStringCodeData& entries);
};
