#pragma once

#include "preferences/PrefTableView.h"

class LibStringList;

/// A table panel of names and their abbreviations.
class PrefStringCodeView : public PrefTableView {
public:
    PrefStringCodeView(const char* key, const char* label);

    using PrefTableView::Validate;
    /// Warns of each missing abbreviation, which the user may accept.
    bool Validate() override;

    /// The entries are `StringCode`s.
    void SetTo(const LibStringList& entries);
    void SetFrom(LibStringList& entries);
};
