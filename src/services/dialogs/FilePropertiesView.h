#pragma once

#include "foundation/text/LibString.h"
#include "platform/interface/BView.h"

#include <array>

/// The labelled rows of the file properties window.
class FilePropertiesView : public BView {
public:
    /// File size, number of items, created, last modified, percent used, database version.
    using Texts = std::array<LibString, 6>;

    explicit FilePropertiesView(BRect frame);

    const Texts& Values() const { return m_values; }
    void SetValues(Texts values);

    void Draw(BRect updateRect) override;

private:
    Texts m_values{"0 bytes", "0", "", "", "0%", "0"};
};
