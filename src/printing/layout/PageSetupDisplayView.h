#pragma once

#include "platform/interface/BView.h"

#include <memory>
#include <vector>

class BCheckBox;
class BListView;
class FontListItem;
class LibMenuField;

/// The "Display" tab: the four fonts, shading and border.
class PageSetupDisplayView : public BView {
public:
    explicit PageSetupDisplayView(BRect frame);
    ~PageSetupDisplayView() override;

    /// Shows the selected row's font in the menus.
    void FontListSelection();
    /// Lists the styles of the marked family.
    void FontChange(bool updateRow);
    /// Gives the selected row what the menus show.
    void UpdateListItem();

    bool Validate() const { return true; }
    /// Leaves the fonts alone.
    void SetDefault();
    void Archive(BMessage& layout) const;
    void Restore(const BMessage& layout);

private:
    BRect AddFontBox();
    void AddPrintBox(float left);
    void AddFontItem(const char* name);
    FontListItem* SelectedRow() const;

    std::vector<std::unique_ptr<FontListItem>> m_rows;
    BListView* m_list = nullptr;
    LibMenuField* m_families = nullptr;
    LibMenuField* m_styles = nullptr;
    LibMenuField* m_sizes = nullptr;
    BCheckBox* m_shaded = nullptr;
    BCheckBox* m_border = nullptr;
};
