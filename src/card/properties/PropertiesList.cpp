#include "card/properties/PropertiesList.h"

#include "card/properties/PropertyTypes.h"
#include "card/properties/PropertyValueEditor.h"
#include "card/properties/PropertyValues.h"
#include "model/records/pimPropertyList.h"
#include "model/settings/formats/SharedTimeData.h"
#include "model/settings/recordlists/SharedEventList.h"
#include "model/store/ContactData.h"
#include "platform/interface/dialogs/BAlert.h"
#include "toolkit/entry/LibEditEntry.h"
#include "toolkit/widgets/lists/LibScrollView.h"

#include <utility>

namespace {

/// Writes the date in the current format. A text that is no date, or none, is left alone.
void RefreshDate(const WindowContext& context, pimProperty& property) {
    const ContactData lock;
    const auto eventUid = static_cast<uint32>(property.Auid());
    const pimEvent* event =
        eventUid != 0 ? std::as_const(context.events).FindByUid(eventUid) : nullptr;
    if (event && !event->IsDeleted())
        property.SetValue(WritePropertyDate(context.date, event->StartDate()));
    else if (const auto date = ReadPropertyDate(context.date, property.Value()))
        property.SetValue(WritePropertyDate(context.date, *date));
}

void SetInitialValue(const WindowContext& context, pimProperty& property) {
    const ContactData lock;
    if (property.Type() == pimProperty::kDate)
        property.SetValue(WritePropertyDate(context.date, LibDate()));
    else if (property.Type() == pimProperty::kTime)
        property.SetValue(context.time.Format().FormatForEntry(LibTime()));
}

} // namespace

PropertiesList::PropertiesList(const WindowContext& context, BRect frame, const char* name)
    : BOutlineListView(frame, name, B_SINGLE_SELECTION_LIST, B_FOLLOW_ALL_SIDES),
      m_context(context) {}

PropertiesList::~PropertiesList() {
    PropertiesList::MakeEmpty();
}

void PropertiesList::MakeEmpty() {
    // Without a row, the editors close and commit nothing.
    m_editedRow = nullptr;
    Validate();

    std::vector<std::unique_ptr<PropertyListItem>> doomed;
    for (int32 index = 0; PropertyListItem* row = RowAt(index); ++index)
        doomed.emplace_back(row);
    BOutlineListView::MakeEmpty();
}

PropertyListItem* PropertiesList::RowAt(int32 fullIndex) const {
    return static_cast<PropertyListItem*>(FullListItemAt(fullIndex));
}

PropertyListItem* PropertiesList::SelectedRow() const {
    return static_cast<PropertyListItem*>(ItemAt(CurrentSelection()));
}

bool PropertiesList::SelectionAllows(bool (PropertyListItem::*test)() const) const {
    const PropertyListItem* row = SelectedRow();
    return row && row->Category() == m_defaultCategory && (row->*test)();
}

template <typename Matches>
PropertyListItem* PropertiesList::FindUnder(const PropertyListItem* group, Matches matches) const {
    for (int32 index = FullListIndexOf(group) + 1; PropertyListItem* row = RowAt(index); ++index) {
        if (group && row->IsGroup())
            break;
        if ((group || row->IsGroup()) && matches(*row))
            return row;
    }
    return nullptr;
}

PropertyListItem* PropertiesList::FindLabel(const PropertyListItem* group, const char* label,
                                            int16 type, const PropertyListItem* except) const {
    return FindUnder(group, [&](const PropertyListItem& row) {
        return &row != except && row.Label() == label && row.Type() == type;
    });
}

PropertyListItem* PropertiesList::AppendGroup(uint32 uid, const char* label, int16 category) {
    auto* group = new PropertyListItem(uid, 0);
    group->SetLabel(label);
    group->SetCategory(category);
    AddItem(group);
    return group;
}

void PropertiesList::AddFields(pimPropertyList& properties, int16 category, bool create) {
    // A uid that was issued twice would fold two properties into one at the next merge.
    for (const pimProperty* property : properties) {
        if (property->Category() == category && category == m_defaultCategory) {
            m_nextParentUid = std::max(m_nextParentUid, property->ParentUid());
            m_nextUid = std::max(m_nextUid, property->Uid());
        }
    }
    for (pimProperty* property : properties) {
        if (property->Category() == category)
            Merge(*property, create);
    }
    if (m_scrollView)
        m_scrollView->UpdateScrollBars();
}

void PropertiesList::AddFields(const pimPropertyList& properties, int16 category, bool create) {
    pimPropertyList copy;
    copy.Copy(properties, category);
    AddFields(copy, category, create);
}

PropertyListItem* PropertiesList::MergeGroup(pimProperty& property, bool create) {
    const int16 category = property.Category();
    PropertyListItem* group = FindUnder(nullptr, [&](const PropertyListItem& row) {
        return property.ParentUid() != 0 && row.ParentUid() == property.ParentUid() &&
               row.Category() == category;
    });
    if (!group) {
        group = FindUnder(nullptr, [&](const PropertyListItem& row) {
            return row.Label() == property.GroupName() && row.Category() == category;
        });
    }

    if (property.ParentUid() == 0 && category == m_defaultCategory)
        property.SetParentUid(group ? group->ParentUid() : ++m_nextParentUid);
    if (group || !create)
        return group;

    if (property.ParentUid() == 0) {
        property.SetCategory(m_defaultCategory);
        property.SetParentUid(++m_nextParentUid);
    }
    group = AppendGroup(property.ParentUid(), property.GroupName(), property.Category());
    Collapse(group);
    return group;
}

void PropertiesList::Merge(pimProperty& property, bool create) {
    PropertyListItem* group = MergeGroup(property, create);
    const auto isSame = [&](const PropertyListItem& row) {
        return row.Type() == property.Type() &&
               (property.Uid() == 0 ? row.Label() == property.Label()
                                    : row.Uid() == property.Uid());
    };
    PropertyListItem* row = group ? FindUnder(group, isSame) : nullptr;
    if (property.Uid() == 0 && property.Category() == m_defaultCategory)
        property.SetUid(++m_nextUid);

    if (row) {
        row->SetValue(property.Value());
        row->SetUid(property.Uid());
        row->SetAuid(property.Auid());
    } else if (create) {
        row = new PropertyListItem(property);
        AddUnder(row, group);
    } else {
        return;
    }
    if (row->Type() == pimProperty::kDate)
        RefreshDate(m_context, *row);
    InvalidateItem(IndexOf(row));
}

void PropertiesList::SetTo(pimPropertyList& properties) {
    MakeEmpty();
    m_nextParentUid = properties.NextParentUid();
    m_nextUid = properties.NextUid();
    AddFields(properties, m_defaultCategory, true);
}

void PropertiesList::SetFrom(pimPropertyList& properties) {
    SetFromEdit();
    properties.Clear();
    properties.SetNextParentUid(m_nextParentUid);
    properties.SetNextUid(m_nextUid);

    const PropertyListItem* group = nullptr;
    for (int32 index = 0; const PropertyListItem* row = RowAt(index); ++index) {
        if (row->IsGroup()) {
            group = row;
            continue;
        }
        auto* property = new pimProperty(*row);
        property->SetGroupName(group->Label());
        property->SetCategory(group->Category());
        properties.Insert(property);
    }
}

void PropertiesList::AddGroup() {
    // Saved groups are also matched by their labels, so two of one name would become one.
    LibString label;
    int32 number = CountItemsUnder(nullptr, true);
    do {
        label.Formatted("Group %" PRId32, number++);
    } while (FindLabel(nullptr, label, pimProperty::kNoType));
    AppendGroup(++m_nextParentUid, label, m_defaultCategory);
}

void PropertiesList::InsertProperty(int32 type) {
    // The selection may have moved while the chooser was open.
    if (!SelectionAllows(&PropertyListItem::InsertAllowed) || type < 1 ||
        type > std::ssize(kPropertyTypeNames))
        return;
    PropertyListItem* group = SelectedRow();
    auto* row = new PropertyListItem(group->ParentUid(), ++m_nextUid);
    row->SetCategory(group->Category());
    row->SetType(static_cast<int16>(type));
    SetInitialValue(m_context, *row);

    const char* typeName = kPropertyTypeNames[static_cast<size_t>(type - 1)];
    LibString label;
    label.Formatted("%s Property", typeName);
    for (int32 number = 1; FindLabel(group, label, row->Type()); ++number)
        label.Formatted("%s Property %" PRId32, typeName, number);
    row->SetLabel(label);
    AddUnder(row, group);
    Expand(group);
}

void PropertiesList::RemoveCurrent() {
    if (!SelectionAllows(&PropertyListItem::RemoveAllowed))
        return;
    Validate();
    PropertyListItem* row = SelectedRow();
    LibString question;
    question.Formatted("Are you certain you wish to remove the property '%s'?",
                       row->Label().String());
    if ((new BAlert("", question, "Cancel", "Remove"))->Go() != 1)
        return;

    std::vector<std::unique_ptr<PropertyListItem>> doomed;
    const int32 first = FullListIndexOf(row);
    for (int32 offset = CountItemsUnder(row, false); offset >= 0; --offset)
        doomed.emplace_back(RowAt(first + offset));
    m_editedRow = nullptr;
    RemoveItem(row);
}
