#pragma once

#include "model/context/WindowContext.h"
#include "platform/app/BMessage.h"
#include "printing/pages/TableSnapshot.h"
#include "toolkit/shell/LibWindow.h"

class LibMenuButton;
class LibTabView;
class PageSetupBannerView;
class PageSetupContentView;
class PageSetupDisplayView;
class PageSetupLayoutView;
class PrintLayoutTemplate;

/// "Page Layout", where templates are designed. It is made once and only hides. Applying a template
/// posts `MSG_PAGE_LAYOUT_SAVED` with its "ref" to the application. End it before the store.
class PageSetupWindow : public LibWindow {
public:
    /// Measures in the number format of `context`, and counts the pages that it would print.
    explicit PageSetupWindow(const WindowContext& context);
    ~PageSetupWindow() override;

    /// Takes the paper from the print settings, and loads the template that `layoutReference`,
    /// which may be null, names. False after a warning that the template is gone. It locks the
    /// window, so the caller must not hold the store lock.
    bool PageSetup(const BMessage* printSettings, const BMessage* layoutReference);
    /// The tables as the user sees them, whose rows the templates print.
    void SetTables(const TableSnapshot& contacts, const TableSnapshot& events);
    /// The pages that printing the template as the tabs show it gives now; 0 when none fits. It
    /// takes the store lock.
    int32 PrintedPages() const;
    bool Apply();

    void Archive(BMessage& layout) const;
    void Restore(const BMessage& layout);
    /// Leaves the fonts and the page choice alone.
    void SetDefault();

    bool QuitRequested() override;
    void MessageReceived(BMessage* message) override;

private:
    const WindowContext m_context;

    void AddTabs(BView* background);
    void AddUnitsAndButtons(BView* background);
    bool Validate();
    void UnitsChanged();
    void TabSelected();
    void UpdateNumericFormat();

    PrintLayoutTemplate* m_templates = nullptr;
    PageSetupLayoutView* m_layout = nullptr;
    PageSetupContentView* m_content = nullptr;
    PageSetupBannerView* m_banner = nullptr;
    PageSetupDisplayView* m_display = nullptr;
    LibTabView* m_tabs = nullptr;
    LibMenuButton* m_units = nullptr;
    BMessage m_printSettings;
    TableSnapshot m_contactTable;
    TableSnapshot m_eventTable;
};
