#pragma once

#include "card/properties/PropertyCommands.h"
#include "card/properties/PropertyListItem.h"
#include "model/context/WindowContext.h"
#include "platform/interface/lists/BOutlineListView.h"

#include <memory>

class LibEditEntry;
class LibScrollView;
class PropertyValueEditor;
class pimPropertyList;

/// Custom properties under their groups, edited in place. It owns its rows. Any value can be
/// changed, but only rows of the default category can be removed, renamed or inserted under.
class PropertiesList : public BOutlineListView {
public:
    /// Its values are in the formats of `context`, and its dates may follow those of its events.
    PropertiesList(const WindowContext& context, BRect frame, const char* name);
    ~PropertiesList() override;

    void SetScrollView(LibScrollView* scrollView) { m_scrollView = scrollView; }
    void SetDefaultCategory(int16 category) { m_defaultCategory = category; }
    /// Each is the *last* uid issued.
    void SetNextUid(uint32 uid) { m_nextUid = uid; }
    void SetNextParentUid(uint32 uid) { m_nextParentUid = uid; }

    /// Merges the properties of one category into the outline; without `create`, only into rows
    /// that are there. Records that lack uids are given them.
    void AddFields(pimPropertyList& properties, int16 category, bool create);
    void AddFields(const pimPropertyList& properties, int16 category, bool create);
    /// Shows what `SetFrom` saved, in place of all rows.
    void SetTo(pimPropertyList& properties);
    /// Call `Validate` first. A group without properties is not saved.
    void SetFrom(pimPropertyList& properties);
    /// Commits the running edits. A refused label is reported in a box that waits for the user.
    void Validate();
    /// Whether the user has changed what an open editor holds.
    bool HasPendingEdit() const;
    /// Deletes the rows and drops running edits. The uid counters stay.
    void MakeEmpty() override;

    PropertyListItem* RowAt(int32 fullIndex) const;
    /// Null without a selection.
    PropertyListItem* SelectedRow() const;
    /// Whether the selected row is of the default category and passes the test.
    bool SelectionAllows(bool (PropertyListItem::*test)() const) const;

    void AddGroup();
    /// Under the selected group.
    void InsertProperty(int32 type);
    /// Asks first.
    void RemoveCurrent();
    void RenameCurrent();
    void AddEvent();
    /// The message's "data" becomes the settings of the selected property.
    void ChangeProperty(const BMessage* message);
    /// Commits the label editor. False when the label was refused.
    bool SetLabel();
    /// Commits the value editor.
    void SetFromEdit();

    void SelectionChanged() override;
    void MouseDown(BPoint where) override;

private:
    const WindowContext m_context;

    /// The first child that matches; a null `group` stands for the top level.
    template <typename Matches>
    PropertyListItem* FindUnder(const PropertyListItem* group, Matches matches) const;
    PropertyListItem* FindLabel(const PropertyListItem* group, const char* label, int16 type,
                                const PropertyListItem* except = nullptr) const;
    PropertyListItem* AppendGroup(uint32 uid, const char* label, int16 category);
    PropertyListItem* MergeGroup(pimProperty& property, bool create);
    void Merge(pimProperty& property, bool create);

    // PropertiesListEditing.cpp
    void OpenValueEditor();
    void DetachEditor(BView* editor);
    const char* LabelObjection(const char* label) const;
    void RunContextMenu(BPoint where);
    void EditDefinition();

    LibScrollView* m_scrollView = nullptr;
    /// Both editors belong to this row, and their views are children of the list.
    PropertyListItem* m_editedRow = nullptr;
    LibEditEntry* m_labelEditor = nullptr;
    std::unique_ptr<PropertyValueEditor> m_valueEditor;
    int16 m_defaultCategory = kDatabaseProperty;
    uint32 m_nextParentUid = 0;
    uint32 m_nextUid = 0;
};
