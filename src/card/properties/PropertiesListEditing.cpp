#include "card/properties/PropertiesList.h"

#include "card/properties/PropertyTypes.h"
#include "card/properties/PropertyValueEditor.h"
#include "platform/app/BApplication.h"
#include "platform/interface/BWindow.h"
#include "platform/interface/controls/ControlSupport.h"
#include "platform/interface/menus/BMenuItem.h"
#include "platform/interface/menus/BPopUpMenu.h"
#include "toolkit/entry/LibEditEntry.h"
#include "toolkit/shell/MessageBoxes.h"

#include <utility>

namespace {

constexpr float kGroupLabelLeft = 30;
constexpr float kPropertyLabelLeft = 22;
/// A narrow list ends before the value column does.
constexpr float kLeastEditorWidth = 40;

float FontSizeOf(const BView& view) {
    BFont font;
    view.GetFont(&font);
    return font.Size();
}

BMenuItem* AddMenuItem(BMenu& menu, BMenuItem* item, bool enabled) {
    menu.AddItem(item);
    item->SetEnabled(enabled);
    return item;
}

} // namespace

void PropertiesList::Validate() {
    SetLabel();
    SetFromEdit();
}

bool PropertiesList::HasPendingEdit() const {
    return (m_valueEditor && m_valueEditor->IsTouched()) ||
           (m_labelEditor && m_editedRow && m_editedRow->Label() != m_labelEditor->Text());
}

void PropertiesList::SelectionChanged() {
    Validate();
    OpenValueEditor();
}

void PropertiesList::OpenValueEditor() {
    m_editedRow = SelectedRow();
    if (!m_editedRow || m_editedRow->IsGroup())
        return;
    BRect frame = ItemFrame(CurrentSelection()).InsetByCopy(2, 1);
    frame.left = static_cast<float>(m_editedRow->Div() + 3);
    frame.right = std::max(frame.right, frame.left + kLeastEditorWidth);
    m_valueEditor =
        std::make_unique<PropertyValueEditor>(m_context, *m_editedRow, frame, FontSizeOf(*this));
    if (BView* editor = m_valueEditor->View()) {
        AddChild(editor);
        editor->MakeFocus(true);
    }
}

void PropertiesList::DetachEditor(BView* editor) {
    const bool hadFocus = editor->IsFocus();
    RemoveChild(editor);
    if (hadFocus)
        MakeFocus(true);
    InvalidateItem(IndexOf(m_editedRow));
}

void PropertiesList::SetFromEdit() {
    const auto editor = std::move(m_valueEditor);
    if (!editor || !editor->View())
        return;
    if (m_editedRow)
        editor->Commit(*m_editedRow);
    DetachEditor(editor->View());
}

void PropertiesList::RenameCurrent() {
    SetLabel();
    if (!SelectionAllows(&PropertyListItem::RenameAllowed))
        return;
    m_editedRow = SelectedRow();
    BRect frame = ItemFrame(CurrentSelection()).InsetByCopy(0, 1);
    frame.left += m_editedRow->IsGroup() ? kGroupLabelLeft : kPropertyLabelLeft;
    frame.right = static_cast<float>(m_editedRow->Div() - 2);

    m_labelEditor = new LibEditEntry(frame, "label");
    m_labelEditor->SetFontSize(FontSizeOf(*this));
    m_labelEditor->SetText(m_editedRow->Label());
    AddChild(m_labelEditor);
    m_labelEditor->MakeFocus(true);
    m_labelEditor->SelectAll();
}

const char* PropertiesList::LabelObjection(const char* label) const {
    if (!*label)
        return "The property label was not changed.\nA property requires a label.";
    const auto* group = static_cast<PropertyListItem*>(Superitem(m_editedRow));
    const bool taken = FindLabel(group, label, m_editedRow->Type(), m_editedRow) != nullptr;
    if (group && taken) {
        return "The property label was not changed.\nA property label has to be unique within the "
               "same group, by label and type.\n\nFor example, two properties can have the same "
               "name, as long as they are of different types (Text, Date, ...).";
    }
    if (!group && (taken || label == std::string_view("Characteristics"))) {
        return "The property label was not changed.\nA property label has to be unique at the top "
               "level.";
    }
    return nullptr;
}

bool PropertiesList::SetLabel() {
    const std::unique_ptr<LibEditEntry> editor(std::exchange(m_labelEditor, nullptr));
    if (!editor)
        return true;
    LibString label = editor->Text();
    DetachEditor(editor.get());
    if (!m_editedRow)
        return true;

    label.StripLeadingSpaces();
    label.StripTrailingSpaces();
    if (const char* objection = LabelObjection(label)) {
        LibError("%s", objection);
        return false;
    }
    m_editedRow->SetLabel(label);
    return true;
}

void PropertiesList::ChangeProperty(const BMessage* message) {
    PropertyListItem* row = SelectedRow();
    BMessage settings;
    if (!row || message->FindMessage("data", &settings) != B_OK)
        return;
    row->Settings() = settings;
    // This makes the display text anew, with a number's prefix and suffix.
    row->SetValue(LibString(row->Value()));
    InvalidateItem(CurrentSelection());
    SelectionChanged();
}

void PropertiesList::AddEvent() {
    const PropertyListItem* row = SelectedRow();
    if (!row || !Window())
        return;
    BMessage request(MSG_PROPERTY_ADD_EVENT);
    request.AddString("label", row->Label().String());
    request.AddString("value", row->Value().String());
    Window()->PostMessage(&request);
}

void PropertiesList::EditDefinition() {
    const PropertyListItem& row = *SelectedRow();
    BMessage request(MSG_EDIT_PROPERTY);
    if (row.Type() == pimProperty::kDate || row.Type() == pimProperty::kTime) {
        request.what = MSG_SHOW_PREFERENCES;
        request.AddString("name", row.Type() == pimProperty::kDate ? "Date" : "Time");
    } else {
        request.AddInt16("type", row.Type());
        request.AddMessage("data", &row.Settings());
        request.AddPointer("owner", static_cast<BLooper*>(Window()));
    }
    be_app->PostMessage(&request);
}

void PropertiesList::MouseDown(BPoint where) {
    const uint32 buttons = InputField(*this, "buttons");
    Validate();
    if (buttons == B_SECONDARY_MOUSE_BUTTON || buttons == B_TERTIARY_MOUSE_BUTTON) {
        RunContextMenu(where);
        return;
    }
    BOutlineListView::MouseDown(where);
    // A click on the selected row changes no selection, but must bring its editor back.
    if (!m_valueEditor && IsItemSelected(IndexOf(where)))
        OpenValueEditor();
}

void PropertiesList::RunContextMenu(BPoint where) {
    const PropertyListItem* row = SelectedRow();
    BPopUpMenu menu("popup", false, false);
    const auto add = [&](const char* label, bool enabled) {
        return AddMenuItem(menu, new BMenuItem(label, nullptr), enabled);
    };
    auto* types = new BMenu("Insert");
    for (const char* name : kPropertyTypeNames)
        types->AddItem(new BMenuItem(name, nullptr));

    const auto* addGroup = add("Add Group", true);
    const auto* remove = add("Remove", SelectionAllows(&PropertyListItem::RemoveAllowed));
    const auto* rename = add("Rename", SelectionAllows(&PropertyListItem::RenameAllowed));
    AddMenuItem(menu, new BMenuItem(types), SelectionAllows(&PropertyListItem::InsertAllowed));
    const auto* define = add("Properties…", SelectionAllows(&PropertyListItem::PropertiesAllowed));
    const auto* addEvent = add("Add Event", row && row->Type() == pimProperty::kDate &&
                                                m_defaultCategory == kContactProperty);

    BMenuItem* chosen = menu.Go(ConvertToScreen(where));
    if (chosen == addGroup)
        AddGroup();
    else if (chosen == remove)
        RemoveCurrent();
    else if (chosen == rename)
        RenameCurrent();
    else if (chosen == define)
        EditDefinition();
    else if (chosen == addEvent)
        AddEvent();
    else if (chosen)
        InsertProperty(types->IndexOf(chosen) + 1);
}
