#pragma once

#include "platform/interface/controls/BStringView.h"

/// A label that can shorten its text to fit, and whose `Show` and `Hide` do not count.
class LibStringView : public BStringView {
public:
    LibStringView(BRect frame, const char* name, const char* text);

    /// `mode` is `B_TRUNCATE_END` or one of its kin.
    void SetTruncatedText(const char* text, uint32 mode);

    void Show() override;
    void Hide() override;
};
