/*
 * Runs the page layout window: it joins the template bar, four tabs, the unit menu and the
 * buttons, and passes their messages to the view concerned. PageSetup supplies the paper and opens
 * a template, whose contents reach the tabs through Restore. Apply validates the tabs, saves the
 * current template and tells the application. Closing the window hides it, so its state lasts from
 * one use to the next.
 */
#include "printing/layout/PageSetupWindow.h"

#include "codes/Codes.h"
#include "foundation/files/LibFile.h"
#include "model/Commands.h"
#include "model/settings/formats/SharedNumericData.h"
#include "model/store/ContactData.h"
#include "platform/app/BApplication.h"
#include "platform/interface/Theme.h"
#include "platform/interface/controls/BButton.h"
#include "platform/storage/BEntry.h"
#include "platform/support/BAutolock.h"
#include "printing/content/PageSetupContentView.h"
#include "printing/layout/PageSetupBannerView.h"
#include "printing/layout/PageSetupCommands.h"
#include "printing/layout/PageSetupDisplayView.h"
#include "printing/layout/PageSetupLayoutView.h"
#include "printing/layout/PrintLayoutTemplate.h"
#include "printing/pages/PagePrintWindow.h"
#include "toolkit/shell/LibLayout.h"
#include "toolkit/shell/MessageBoxes.h"
#include "toolkit/widgets/menus/LibMenuButton.h"
#include "toolkit/widgets/panes/LibTabView.h"

#include <cstdio>

using namespace page_setup;

namespace {

// Must follow the order in which AddTabs adds the views, because these values are compared with
// the tab selection and used to select a tab.
enum Tab { kLayoutTab, kContentTab, kBannerTab, kDisplayTab };

constexpr float kTabHeight = 22;
constexpr qMenuEdit::Commands kTemplateCommands{
    kNewTemplate,    kRenameTemplate, kRemoveTemplate, kDuplicateTemplate,
    kTemplateChosen, kConfirmName,    kCancelName};

constexpr struct {
    const char* name;
    const char* label;
    uint32 command;
    // Distance from the window's right side to the button's left edge. With a right side of 440
    // the buttons begin at 223, 293 and 365.
    float fromRight;
} kButtons[] = {
    {"cancel_button", "Cancel", kCancel, 217},
    {"apply_button", "Apply", kApply, 147},
    {"ok_btn", "OK", kOk, 75},
};

} // namespace

PageSetupWindow::PageSetupWindow(const WindowContext& context)
    : LibWindow(BRect(0, 0, 440, 285), "PageSetupWindow", B_TITLED_WINDOW_LOOK,
                B_NORMAL_WINDOW_FEEL, B_NOT_CLOSABLE | B_NOT_ZOOMABLE | B_NOT_RESIZABLE),
      m_context(context) {
    // Taken before the store lock further down. Message handling gives the same order, as a looper
    // holds its own lock while it dispatches, and keeping to one order avoids a deadlock.
    const BAutolock windowLock(this);
    SetTitle("Page Layout");
    auto* background = new BView(Bounds(), "view", B_FOLLOW_ALL_SIDES, B_WILL_DRAW);
    background->SetViewColor(theme::kPanel);
    AddChild(background);

    // Made before the tabs, which AddTabs places below its frame.
    m_templates = new PrintLayoutTemplate(LibRect(5, 2, 400, 25), kTemplateCommands);
    background->AddChild(m_templates);
    AddTabs(background);
    AddUnitsAndButtons(background);
    UpdateNumericFormat();

    // Changes to the number format reach MessageReceived as NOTIFY_NUMERIC from here on, when the
    // layout view that handles them exists.
    const ContactData lock;
    m_context.numeric.Subscribe(this);
}

PageSetupWindow::~PageSetupWindow() {
    // The subscription must end before the window is gone, or a notice would go to a destroyed
    // object.
    const ContactData lock;
    m_context.numeric.UnSubscribe(this);
}

void PageSetupWindow::AddTabs(BView* background) {
    BRect frame = Bounds();
    frame.top = m_templates->Frame().bottom + 2;
    frame.bottom -= 40;
    m_tabs = new LibTabView(frame, "tab_view");
    m_tabs->SetTabHeight(kTabHeight);
    m_tabs->SetFontSize(12);
    m_tabs->SetTabSelection(kTabSelected);

    BRect page = m_tabs->Bounds().InsetByCopy(4, 4);
    page.bottom -= kTabHeight;
    // Returns the view with its own type, so that one helper serves four classes without a common
    // base for their methods.
    const auto addTab = [this](auto* view, const char* label) {
        auto* tab = new BTab;
        m_tabs->AddTab(view, tab);
        tab->SetLabel(label);
        return view;
    };
    m_layout = addTab(new PageSetupLayoutView(m_context.numeric, page), "Layout");
    m_content = addTab(new PageSetupContentView(page), "Content");
    m_banner = addTab(new PageSetupBannerView(page), "Header / Footer");
    m_display = addTab(new PageSetupDisplayView(page), "Display");
    background->AddChild(m_tabs);
}

void PageSetupWindow::AddUnitsAndButtons(BView* background) {
    const BRect bounds = Bounds();
    m_units = new LibMenuButton(BPoint(5, bounds.bottom - 33), "units", "Units", 50, 100);
    // The position in this menu is itself the unit number: it is passed to the layout view and
    // stored in the template. The order therefore has to match the constants in page_template.
    for (const char* unit : {"Inches", "Centimeters"})
        m_units->AddItem(unit, new BMessage(kUnitsChosen));
    background->AddChild(m_units);

    for (const auto& [name, label, command, fromRight] : kButtons) {
        auto* button = new BButton(LibRect(bounds.right - fromRight, bounds.bottom - 31, 65, 20),
                                   name, label, new BMessage(command));
        background->AddChild(button);
        if (command == kOk)
            SetDefaultButton(button);
    }
    SetEscapeMessage(new BMessage(kCancel));
}

bool PageSetupWindow::PageSetup(const BMessage* printSettings, const BMessage* layoutReference) {
    const BAutolock lock(this);
    m_printSettings = *printSettings;
    const BRect paper = printSettings->FindRect("paper_rect");
    // Settings without a printable area are taken to print on the whole paper.
    if (!m_printSettings.HasData("printable_rect", B_RECT_TYPE))
        m_printSettings.AddRect("printable_rect", paper);
    m_layout->SetPortrait(printSettings->FindInt32("orientation") == 0);
    m_layout->SetPaperSize(paper.IntegerWidth(), paper.IntegerHeight());

    // Stays true when no layout is named. False means that a named one is not a file or could not
    // be opened, and the user has then been warned.
    bool found = true;
    entry_ref ref;
    if (layoutReference && layoutReference->FindRef("ref", &ref) == B_OK) {
        found = BEntry(&ref, true).IsFile() && m_templates->Open(ref.Name());
        if (!found) {
            LibWarning("Unable to find the print layout '%s'.  Try selecting or creating a layout "
                       "in the Print Layout window.",
                       ref.Name());
        }
    }
    m_templates->EnsureLoaded();
    // SetPaperSize and SetPortrait just store their values, so the labels and the preview are
    // refreshed here.
    m_layout->ParameterChange();
    return found;
}

void PageSetupWindow::SetTables(const TableSnapshot& contacts, const TableSnapshot& events) {
    const BAutolock lock(this);
    m_contactTable = contacts;
    m_eventTable = events;
}

int32 PageSetupWindow::PrintedPages() const {
    BMessage layout;
    // Lays out what the tabs hold now, not the saved template, so the count follows edits that
    // have not been applied.
    Archive(layout);
    PagePrintWindow pages(m_context, &m_printSettings, &layout, m_contactTable, m_eventTable);
    return pages.CountPages();
}

bool PageSetupWindow::Validate() {
    // Brings the tab that fails to the front, so the user sees what the warning is about. The
    // chain below stops at the first failure, so at most one tab is selected.
    const auto check = [this](auto* view, Tab tab) {
        const bool valid = view->Validate();
        if (!valid)
            m_tabs->Select(tab);
        return valid;
    };
    return check(m_layout, kLayoutTab) && check(m_content, kContentTab) &&
           check(m_banner, kBannerTab) && check(m_display, kDisplayTab);
}

bool PageSetupWindow::Apply() {
    if (!Validate())
        return false;
    BPath path;
    m_templates->GetPath(path);
    entry_ref ref;
    // The reference is asked for after saving, and not at all if saving failed. Either failure
    // returns false, which keeps the window open after OK.
    const LibResult written = m_templates->SaveCurrent();
    if (!written)
        std::fprintf(stderr, "%s\n", written.Reason().String());
    if (!written || !LibGetEntryRef(path.Path(), ref)) {
        LibError("Unable to save layout,  Please select or create a layout to continue.");
        return false;
    }
    BMessage saved(MSG_PAGE_LAYOUT_SAVED);
    saved.AddRef("ref", &ref);
    be_app->PostMessage(&saved);
    return true;
}

void PageSetupWindow::Archive(BMessage& layout) const {
    layout.AddInt32(page_template::kUnits, m_units->CurrentSelection());
    m_layout->Archive(layout);
    m_banner->Archive(layout);
    m_content->Archive(layout);
    m_display->Archive(layout);
}

void PageSetupWindow::Restore(const BMessage& layout) {
    const BAutolock lock(this);
    // The unit goes first. UnitsChanged converts the old lengths, and Restore then overwrites them
    // with numbers already in the new unit. In the opposite order a restored 1.27 centimeters
    // could be converted once more. A template without a unit keeps the current one.
    if (layout.HasInt32(page_template::kUnits)) {
        m_units->SetItem(layout.FindInt32(page_template::kUnits));
        UnitsChanged();
    }
    m_layout->Restore(layout);
    m_content->Restore(layout);
    m_banner->Restore(layout);
    m_display->Restore(layout);
    // The grid may be in sight, in the shape of the previous template's page.
    TabSelected();
}

void PageSetupWindow::SetDefault() {
    m_units->SetItem(page_template::kInches);
    m_layout->SetDefault();
    m_banner->SetDefault();
    m_content->SetDefault();
    m_display->SetDefault();
    // The layout view is in inches by now, so this finds the unit unchanged and converts nothing.
    UnitsChanged();
}

void PageSetupWindow::UnitsChanged() {
    m_layout->UnitsChanged(m_units->CurrentSelection());
}

void PageSetupWindow::TabSelected() {
    // The content view gets the page size, in the current unit, when its tab comes to the front,
    // so edits on the layout tab need not be passed on one by one.
    if (m_tabs->Selection() == kContentTab)
        m_content->AdjustPageSize(m_layout->PageWidth(), m_layout->PageHeight());
    // What the other tabs changed may change the pages that print.
    if (m_tabs->Selection() == kLayoutTab)
        m_layout->ParameterChange();
}

void PageSetupWindow::UpdateNumericFormat() {
    // ParameterChange takes the store lock again while this one is held, so the lock has to allow
    // nesting.
    const ContactData lock;
    m_layout->SetDecimalSeparator(m_context.numeric.Format().GetDecimal());
    m_layout->ParameterChange();
}

bool PageSetupWindow::QuitRequested() {
    Hide();
    // Refusing to quit keeps the looper and its views alive, ready to be shown again.
    return false;
}

void PageSetupWindow::MessageReceived(BMessage* message) {
    switch (message->what) {
    case kOk:
        if (Apply())
            Hide();
        break;
    case kApply:
        Apply();
        break;
    case kCancel:
        return Hide();
    case kUnitsChosen:
        return UnitsChanged();
    case kTabSelected:
        return TabSelected();
    case kPaperChanged:
        return m_layout->PaperChange();
    case kCountPages:
        return m_layout->CountPages();
    case kMarginChanged:
        return m_layout->MarginChange();
    case kPageSizeChanged:
        return m_layout->PageChange();
    case kSeparationChanged:
        return m_layout->SeperationChange();
    case kPageChosen:
        // The item's message carries the width and height that AddPageChoice put in.
        return m_layout->ChangePage(*message);
    // These are the commands given to the template bar in kTemplateCommands. They arrive at the
    // window, so a command added there needs a case here too.
    case kNewTemplate:
    case kRenameTemplate:
    case kRemoveTemplate:
    case kDuplicateTemplate:
    case kTemplateChosen:
    case kConfirmName:
    case kCancelName:
        return m_templates->MessageReceived(message);
    case NOTIFY_NUMERIC:
        return UpdateNumericFormat();
    case kStyleChosen:
    case kSizeChosen:
        return m_display->UpdateListItem();
    case kFamilyChosen:
        // A new family calls for a new list of styles before the row is updated, while a style or
        // size goes straight to the row.
        return m_display->FontChange(true);
    case kFontRowSelected:
        return m_display->FontListSelection();
    case kInsertVariable:
        return m_banner->InsertSelected(message->FindString("choice"));
    default:
        LibWindow::MessageReceived(message);
    }
}
