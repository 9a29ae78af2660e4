/*
 * Wraps the property editor in a settings panel. Messages from the editor's controls arrive here
 * and are passed on to it; most changes are then seen by way of Contents, which writes out the
 * rows of its list. SetTo shows a copy of the stored definitions, and SetFrom has the list write
 * its rows into the settings.
 */
#include "preferences/contacts/PrefPropertiesView.h"

#include "card/properties/CustomView.h"
#include "card/properties/PropertiesList.h"
#include "toolkit/shell/LibLayout.h"

#include <cinttypes>

PrefPropertiesView::PrefPropertiesView(const WindowContext& context, const char* key,
                                       const char* label)
    : SettingsPanel(context, context.properties, key, label),
      m_editor(Adopt(new CustomView(context, LibRect(5, 15, 295, 245), "properties",
                                    B_FOLLOW_LEFT | B_FOLLOW_TOP, true))) {}

void PrefPropertiesView::MessageReceived(BMessage* message) {
    switch (message->what) {
    case MSG_PROPERTY_ADD_GROUP:
    case MSG_PROPERTY_REMOVE:
    case MSG_PROPERTY_RENAME:
    case MSG_PROPERTY_INSERT:
    case MSG_PROPERTY_TYPE_CHOSEN:
    case MSG_PROPERTY_SELECTED:
        // What these change shows in `Contents`.
        m_editor->MessageReceived(message);
        break;
    case MSG_PROPERTY_CHANGED:
        // Unlike the messages above, this one marks the panel as changed without regard to
        // Contents.
        m_editor->ChangeProperty(message);
        Dirty(true);
        break;
    }
}

// The type chooser's answer would go to another panel.
void PrefPropertiesView::DetachedFromWindow() {
    m_editor->CloseChooser();
}

void PrefPropertiesView::FinishEdit() {
    // The list deals with its own open edit before the base class finishes the panel's.
    m_editor->List()->Validate();
    SettingsPanel::FinishEdit();
}

bool PrefPropertiesView::HasPendingEdit() const {
    return m_editor->List()->HasPendingEdit() || SettingsPanel::HasPendingEdit();
}

LibString PrefPropertiesView::Contents() const {
    LibString contents;
    // RowAt ends the loop by returning null. A row gives a line such as "3 7 Color", a tab and
    // "Red", so a new parent, order, label or value each alters the text.
    for (int32 index = 0; const PropertyListItem* row = m_editor->List()->RowAt(index); ++index) {
        contents += LibString().Formatted("%" PRIu32 " %" PRIu32 " %s\t%s\n", row->ParentUid(),
                                          row->Uid(), row->Label().String(), row->Value().String());
    }
    return contents;
}

void PrefPropertiesView::SetTo(SharedPropertyData& settings) {
    // Showing a list gives uids to the records that lack them.
    pimPropertyList copy = settings.UserDefined();
    m_editor->List()->SetTo(copy);
    m_editor->ItemSelected();
    // Comes last, when the rows already show the stored definitions.
    NoteContents();
}

void PrefPropertiesView::SetFrom(SharedPropertyData& settings) {
    m_editor->List()->SetFrom(settings.UserDefined());
}
