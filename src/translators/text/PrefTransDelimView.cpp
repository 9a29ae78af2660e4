/*
 * Holds the controls that import and export panels have in common and moves their state to and
 * from a translator. Saving and restoring are layered: the base methods handle the separator, the
 * options and the reset of columns or rows, and the overrides then add their own columns. The same
 * pair serves the live translator, which is looked up by the panel's name under the store lock,
 * and templates, which pass through a scratch translator. A derived constructor has to add the
 * table and the format menus before it builds rows or restores anything.
 */
#include "translators/text/PrefTransDelimView.h"

#include "model/context/FormatContext.h"
#include "model/settings/services/SharedTranslatorData.h"
#include "model/store/ContactData.h"
#include "platform/interface/BWindow.h"
#include "platform/interface/menus/BMenuItem.h"
#include "platform/storage/BDirectory.h"
#include "platform/storage/entry_ref.h"
#include "toolkit/shell/ShellCommands.h"
#include "toolkit/table/TableListView.h"
#include "toolkit/widgets/buttons/LibPictureButton.h"
#include "toolkit/widgets/lists/LibScrollView.h"
#include "toolkit/widgets/menus/LibMenuButton.h"
#include "translators/pimTranslatorManager.h"
#include "translators/text/pimTranslatorDelim.h"

#include <algorithm>
#include <cinttypes>
#include <utility>

namespace {

constexpr uint32 kSettingChanged = 'itmc';
constexpr uint32 kSeparatorChosen = 'dsps';
constexpr uint32 kToggleFirstRecord = 'frec';
constexpr uint32 kToggleQuotes = 'squt';

// The values are also the positions of the items in the options menu, so `AddFormatMenus` must add
// them in this order.
enum Option : int32 { kFirstRecordOption, kQuotesOption };

constexpr char kTabItem[] = "Tab";
constexpr char kCommaItem[] = "Comma";
constexpr char kSemicolonItem[] = "Semicolon";

// In the order of the menu.
constexpr std::pair<const char*, char> kSeparators[] = {
    {kTabItem, delimited::kTab},
    {kCommaItem, delimited::kComma},
    {kSemicolonItem, delimited::kSemicolon},
};

constexpr int32 kButtonSize = 16;
constexpr float kMinimumRowHeight = 10;

bool IsOn(const LibMenuButton* menu, Option option) {
    return menu->MenuField()->ItemAt(option)->IsMarked();
}

/// Also names the marked options on the menu's button, which would otherwise be blank.
void SetOption(LibMenuButton* menu, Option option, bool on) {
    LibMenuField* field = menu->MenuField();
    field->ItemAt(option)->SetMarked(on);
    // The menu is not a radio menu, so both items can be marked, and a single item's text would
    // then tell half of it.
    const bool both = IsOn(menu, kFirstRecordOption) && IsOn(menu, kQuotesOption);
    field->MenuItem()->SetLabel(both                            ? "Both"
                                : field->CurrentSelection() < 0 ? "None"
                                                                : field->Text());
}

void Toggle(LibMenuButton* menu, Option option) {
    SetOption(menu, option, !IsOn(menu, option));
}

} // namespace

// Keeps a reference to the context, which must outlive the panel. The table and the format menus
// are still null when this returns.
PrefTransDelimView::PrefTransDelimView(const FormatContext& context, const char* key,
                                       const char* label, const char* templateFolder)
    : LibPreferenceView(key, label), m_context(context), m_templateFolder(templateFolder) {
    AddTemplateControls();
    BuildTemplates();
}

void PrefTransDelimView::AddTable(const char* name, float top) {
    // The border and the scroll bar lie outside the frame.
    const BRect frame(kLeft + 3, top + 4, kRight - B_V_SCROLL_BAR_WIDTH - 2, kSeparatorRow - 6);
    LibScrollView* container = nullptr;
    m_table = new TableListView(frame, &container, name, B_FOLLOW_LEFT | B_FOLLOW_TOP,
                                B_WILL_DRAW | B_FRAME_EVENTS | B_NAVIGABLE, B_SINGLE_SELECTION_LIST,
                                /*hierarchical=*/false, /*horizontal=*/false);
    // The table's constructor sets the scroll view through the pointer, and that outer view is
    // what the panel adds.
    AddChild(container);
    m_table->SetFontSize(kFontSize);
    m_table->SetNotify(true);
    m_table->SetSelectionMessage(new BMessage(kRowSelected));
}

void PrefTransDelimView::AddFormatMenus(const char* firstRecordOption, const char* quotesOption) {
    m_separatorMenu = AddMenu("deliminator", "Deliminator", kSeparatorRow, kMenuWidth);
    for (const auto& [item, separator] : kSeparators)
        m_separatorMenu->AddItem(item, new BMessage(kSeparatorChosen));

    // Its right edge lines up with those of the table and the buttons.
    m_optionsMenu = AddMenu("options", "Options", kSeparatorRow + kRowStep,
                            kRight + 5 - kLeft - kDivider, /*radio=*/false);
    m_optionsMenu->AddItem(firstRecordOption, new BMessage(kToggleFirstRecord));
    m_optionsMenu->AddItem(quotesOption, new BMessage(kToggleQuotes));
    // Sets the button's text for the first time. Both items must exist by now, because `SetOption`
    // looks at each of them.
    SetOption(m_optionsMenu, kQuotesOption, false);
}

LibMenuButton* PrefTransDelimView::AddMenu(const char* name, const char* label, float top,
                                           float width, bool radio) {
    auto* menu = new LibMenuButton({kLeft, top}, name, label, kDivider, width,
                                   B_FOLLOW_LEFT | B_FOLLOW_TOP, kFontSize, radio);
    menu->SetLabelFont(be_bold_font);
    return Adopt(menu);
}

LibPictureButton* PrefTransDelimView::AddButton(const char* name, const char* image, uint32 command,
                                                const char* tip, float rowTop, int32 place) {
    // The left edges come to 262 for place 0 and 280 for place 1, which leaves a gap of 2 between
    // buttons 16 wide.
    const BPoint where(kRight + 3 - static_cast<float>((2 - place) * (kButtonSize + 2)),
                       rowTop + 4);
    auto* button = new LibPictureButton(where, kButtonSize, kButtonSize, name, image, command);
    button->AddTip(MSG_SHOW_TIP, tip);
    return Adopt(button);
}

void PrefTransDelimView::AddFolderItems(LibMenuButton& menu, const BPath& folder, uint32 command) {
    create_directory(folder.Path(), 0775);
    BDirectory directory(folder.Path());
    entry_ref entry;
    for (bool first = true; directory.GetNextRef(&entry) == B_OK; first = false) {
        // Separates the entries from the fixed items above them; an empty folder gets no
        // separator.
        if (first)
            menu.AddSeparatorItem();
        menu.AddItem(entry.Name(), new BMessage(command));
    }
}

void PrefTransDelimView::MessageReceived(BMessage* message) {
    switch (message->what) {
    case kSettingChanged:
        Dirty(true);
        break;
    case kSeparatorChosen:
        // Virtual, so an import also splits its text again.
        DeliminatorSelected();
        break;
    case kToggleFirstRecord:
        Toggle(m_optionsMenu, kFirstRecordOption);
        break;
    case kToggleQuotes:
        Toggle(m_optionsMenu, kQuotesOption);
        break;
    default:
        // Whatever the switch does not know is taken for a template command, and of the message
        // just its code is passed on.
        TemplateMessageReceived(message->what);
    }
}

TableListItem* PrefTransDelimView::AddRow(int32 code, const char* name) {
    auto* row = new TableListItem(code, m_table, 0, false, false, kMinimumRowHeight);
    row->SetString(kFieldColumn, name);
    m_table->AddItem(row);
    return row;
}

// Puts every row back to its default state, so ticks, labels and assignments are lost unless the
// caller restores them. Row pointers from before the call must not be used after it. It calls a
// pure virtual method and so cannot run in a base constructor.
void PrefTransDelimView::BuildFields() {
    // The editor belongs to a row that is about to be deleted.
    m_table->ClearCurrentEdit(false);
    m_table->DeleteAllItems();
    AddFields();
}

// Takes the cell's index, not the column's name. Null when no row matches.
TableListItem* PrefTransDelimView::FindByColumn(int32 cell, const LibString& text) const {
    for (int32 index = 0; TableListItem* row = m_table->ItemAt(index); ++index) {
        if (text.Compare(row->CellAt(cell).FindString(), true) == 0)
            return row;
    }
    return nullptr;
}

// Any other byte, such as that of a translator that no panel has saved yet, shows as a Tab.
void PrefTransDelimView::ShowSeparator(char separator) {
    const auto* shown =
        std::ranges::find(kSeparators, separator, &std::pair<const char*, char>::second);
    if (shown == std::end(kSeparators))
        shown = std::begin(kSeparators);
    // The member changes along with the menu, so an unknown byte is also saved as a Tab from then
    // on. Nothing is split again here; an import does that itself afterwards.
    m_separator = shown->second;
    m_separatorMenu->SetText(shown->first);
}

void PrefTransDelimView::DeliminatorSelected() {
    const LibString chosen = m_separatorMenu->Text();
    const auto* item =
        std::ranges::find_if(kSeparators, [&](const auto& each) { return chosen == each.first; });
    // Text that matches no item counts as a Tab, as in `ShowSeparator`.
    m_separator = item == std::end(kSeparators) ? delimited::kTab : item->second;
}

void PrefTransDelimView::MarkFirstRecordOption() {
    SetOption(m_optionsMenu, kFirstRecordOption, true);
}

void PrefTransDelimView::Save(pimTranslatorDelim* translator) {
    // Ends an open edit before the overrides read the rows.
    m_table->ClearCurrentEdit();
    translator->SetDeliminator(m_separator);
    translator->SetFirstRecord(IsOn(m_optionsMenu, kFirstRecordOption));
    translator->SetQuotes(IsOn(m_optionsMenu, kQuotesOption));
    // The overrides append their columns after this call, so they start from an empty list and
    // repeated saves do not pile up.
    translator->ClearColumns();
}

void PrefTransDelimView::Restore(pimTranslatorDelim* translator) {
    ShowSeparator(translator->Deliminator());
    SetOption(m_optionsMenu, kFirstRecordOption, translator->FirstRecord());
    SetOption(m_optionsMenu, kQuotesOption, translator->Quotes());
    // Gives the overrides a full set of default rows on which to place the translator's columns.
    BuildFields();
}

void PrefTransDelimView::Restore(const BMessage& archive) {
    // Reading into a scratch translator leaves the live one as it is until the panel is saved. It
    // is gone when this returns, so an override of `Restore` must copy what it needs from it.
    pimTranslatorDelim scratch;
    scratch.Use(&m_context);
    scratch.Restore(archive);
    Restore(&scratch);
}

pimTranslatorDelim* PrefTransDelimView::LiveTranslator() const {
    // The cast also gives null when the name belongs to a translator of another type.
    return dynamic_cast<pimTranslatorDelim*>(
        pimTranslatorManager::Of(m_context).FindByName(Name()));
}

bool PrefTransDelimView::SaveToLiveTranslator() {
    // Held from the lookup to the end of the call, so the pointer is used under the same lock that
    // it was found under.
    const ContactData lock;
    pimTranslatorDelim* translator = LiveTranslator();
    if (translator)
        Save(translator);
    // Runs whether or not a translator was found, and with the lock still held.
    m_context.translators.Notify(Window());
    return translator != nullptr;
}

void PrefTransDelimView::PrintListToStream() const {
    for (int32 index = 0; const TableListItem* row = m_table->ItemAt(index); ++index)
        std::fprintf(stderr, "%" PRId32 ") uid = %" PRId32 "\n", index, row->Uid());
}
