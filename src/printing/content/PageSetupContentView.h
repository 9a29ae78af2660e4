#pragma once

#include "platform/interface/BView.h"

class PageContent;

/// The "Content" tab: the grid editor in the shape of the page.
class PageSetupContentView : public BView {
public:
    explicit PageSetupContentView(BRect frame);

    /// Only the ratio counts. A size that is not positive changes nothing.
    void AdjustPageSize(float width, float height);

    /// Warns when the page is empty.
    bool Validate() const;
    void SetDefault();
    void Archive(BMessage& layout) const;
    void Restore(const BMessage& layout);

    void Draw(BRect updateRect) override;

private:
    PageContent* m_grid;
};
