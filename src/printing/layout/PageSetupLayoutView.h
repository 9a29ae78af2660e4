#pragma once

#include "platform/interface/BView.h"
#include "printing/PageTemplate.h"

#include <array>

class BBox;
class SharedNumericData;
class BStringView;
class LibEditReal;
class LibMenuField;
class PageSetupLayoutThumb;

/// The "Layout" tab: how pages are placed on the paper.
class PageSetupLayoutView : public BView {
public:
    /// Writes lengths in the format of `numbers`.
    PageSetupLayoutView(const SharedNumericData& numbers, BRect frame);

    /// In points. Call `ParameterChange` afterwards.
    void SetPaperSize(int32 width, int32 height);
    void SetPortrait(bool portrait) { m_portrait = portrait; }
    void SetDecimalSeparator(char separator);
    /// In the current unit.
    float PageWidth() const { return static_cast<float>(Value(kPageWidth)); }
    float PageHeight() const { return static_cast<float>(Value(kPageHeight)); }

    void ChangePage(const BMessage& choice);
    /// Applies the marked page choice again.
    void ForcePageChange();
    void MarginChange();
    void SeperationChange() { MarginChange(); }
    void PageChange() { ParameterChange(); }
    void PaperChange() { ParameterChange(); }
    /// Converts all lengths.
    void UnitsChanged(int32 unit);
    /// Brings the labels and the preview up to date. Takes the store lock.
    void ParameterChange();
    /// Shows the pages that printing gives, as `ParameterChange` asked.
    void CountPages();

    /// Warns when no page fits.
    bool Validate();
    /// Leaves the paper and the page choice alone.
    void SetDefault();
    void Archive(BMessage& layout) const;
    /// The lengths are taken to be in the current unit.
    void Restore(const BMessage& layout);

private:
    const SharedNumericData& m_numbers;

    void ShowCount(int32 pages);

    enum Length {
        kTop,
        kLeft,
        kRight,
        kBottom,
        kPageWidth,
        kPageHeight,
        kHorizontalSeparation,
        kVerticalSeparation,
        kLengthCount,
    };

    BRect AddMarginBox();
    BRect AddPageBox(float left);
    void AddSeparationBox(BBox& pageBox);
    BBox* AddBox(BView& parent, BRect frame, const char* name, const char* label);
    BStringView* AddLabel(BPoint leftTop, const char* name);
    /// Returns the frame around the entry.
    BRect AddEntry(BView& parent, Length length, BPoint leftTop);
    void CreatePageChoices();
    void AddPageChoice(const char* label, float width, float height);

    double Value(Length length) const;
    int32 Points(Length length) const;
    double FromPoints(double points) const;

    int32 m_unit = page_template::kInches;
    int32 m_paperWidth = 612;
    int32 m_paperHeight = 792;
    bool m_portrait = true;
    int32 m_pageCount = 0;
    bool m_countPosted = false;

    std::array<LibEditReal*, kLengthCount> m_entries{};
    LibMenuField* m_choices = nullptr;
    BStringView* m_paperLabel = nullptr;
    BStringView* m_orientationLabel = nullptr;
    BBox* m_previewBox = nullptr;
    PageSetupLayoutThumb* m_preview = nullptr;
};
