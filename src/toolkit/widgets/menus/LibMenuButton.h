/*
 * Joins a label and a menu field into one control and forwards the item calls to the field, which
 * does all the work on items. The field's rules for unknown labels and indexes therefore hold here
 * too. Calls that are not forwarded go through `MenuField()`.
 */
#pragma once

#include "toolkit/widgets/labels/LibLabelControl.h"
#include "toolkit/widgets/menus/LibMenuField.h"

/// A label, a colon and a `LibMenuField`, which see for the item operations. It is `divider +
/// width` wide and 25 high.
class LibMenuButton : public LibLabelControl {
public:
    // `fontSize` and `radio` go to the field alone; the label does not follow them.
    LibMenuButton(BPoint leftTop, const char* name, const char* label, float divider, float width,
                  uint32 resizingMode = B_FOLLOW_LEFT | B_FOLLOW_TOP, int32 fontSize = 0,
                  bool radio = true);

    // For what has no forwarder here, such as `ItemAt` and `SetMarked`.
    LibMenuField* MenuField() const { return m_field; }

    // The new item takes the message over, so each call needs a message of its own.
    void AddItem(const char* label, BMessage* message = nullptr, int32 index = -1) {
        m_field->Add(label, message, index);
    }
    void AddSeparatorItem() { m_field->AddSeparatorItem(); }
    void SetTo(const BMessage* message, const char* field, uint32 command) {
        m_field->SetTo(message, field, command);
    }
    void Clear() { m_field->Clear(); }
    // The item leaves the menu undeleted and becomes the caller's to delete; the overload by label
    // deletes it instead.
    [[nodiscard]] BMenuItem* RemoveItem(int32 index) { return m_field->RemoveItem(index); }
    bool RemoveItem(const char* label) { return m_field->RemoveItem(label); }
    void ReplaceItem(const char* oldLabel, const char* newLabel) {
        m_field->Replace(oldLabel, newLabel);
    }

    int32 CountItems() const { return m_field->CountItems(); }
    int32 IndexOf(const char* label) const { return m_field->IndexOf(label); }
    bool InMenu(const char* label) const { return m_field->InMenu(label); }

    // Marks without sending the item's message, so the caller must act on the change itself.
    void SetItem(int32 index) { m_field->SetItem(index); }
    void SetText(const char* label) { m_field->SetText(label); }
    const char* Text() const { return m_field->Text(); }
    int32 CurrentSelection() const { return m_field->CurrentSelection(); }

    bool IsItemEnabled(int32 index) const { return m_field->IsItemEnabled(index); }
    bool IsItemEnabled(const char* label) const { return m_field->IsItemEnabled(label); }
    void SetEnableItem(int32 index, bool enabled) { m_field->SetEnableItem(index, enabled); }
    void SetEnableItem(const char* label, bool enabled) { m_field->SetEnableItem(label, enabled); }

    void AddStdFolders(bool withSystem, uint32 command) {
        m_field->AddStdFolders(withSystem, command);
    }
    void AddEncodingChoices(uint32 command) { m_field->AddEncodingChoices(command); }
    void SetEncodingSelection(int32 encoding) { m_field->SetEncodingSelection(encoding); }
    int32 CurrentEncodingSelected() const { return m_field->CurrentEncodingSelected(); }

    /// For the items that are in the menu now. The handler must be in a looper.
    void SetTarget(BHandler* target);

    void MakeFocus(bool focus = true) override;
    void SetEnabled(bool enabled) override;

private:
    // Belongs to the view tree once the constructor has added it as a child, so it needs no delete
    // here.
    LibMenuField* m_field;
};
