/*
 * Carries out what the translators' panels have in common: enabling their controls, refilling
 * their kind menus and publishing the settings. Panels register menus through AddKindMenu(), and
 * PanelSaved() later goes through that list.
 */
#include "translators/TranslatorPanel.h"

#include "model/settings/services/SharedTranslatorData.h"
#include "platform/interface/controls/BControl.h"
#include "platform/interface/menus/BMenuField.h"
#include "toolkit/entry/LibEditEntry.h"
#include "toolkit/widgets/labels/LibLabelControl.h"

namespace {

// Switches off what it recognises and descends only into other views, such as a box that groups
// controls. The loop ends when ChildAt() returns null past the last child.
void EnableChildren(const BView& parent, bool enabled) {
    for (int32 index = 0; BView* child = parent.ChildAt(index); ++index) {
        if (auto* control = dynamic_cast<BControl*>(child))
            control->SetEnabled(enabled);
        else if (auto* labelled = dynamic_cast<LibLabelControl*>(child))
            labelled->SetEnabled(enabled);
        else if (auto* field = dynamic_cast<BMenuField*>(child))
            field->SetEnabled(enabled);
        else if (auto* entry = dynamic_cast<LibEditEntry*>(child))
            entry->SetEditable(enabled);
        else
            EnableChildren(*child, enabled);
    }
}

} // namespace

void TranslatorPanel::PanelSaved(const char* key) {
    for (KindMenu& menu : m_kindMenus) {
        // The key can be null, as TranslatorPanelFor::Restore() passes it, so Follows() has to
        // cope with that.
        if (menu.Follows(key))
            menu.Build();
    }
}

void TranslatorPanel::SetEnabled(bool enabled) {
    EnableChildren(*this, enabled);
}

KindMenu* TranslatorPanel::AddKindMenu(LibMenuField* field, KindMenu::List list, uint32 command,
                                       const char* leadingItem, int32 phoneType) {
    // The address stays valid as more menus are added, because a std::list does not move its
    // elements; a vector would break the pointers handed out earlier.
    return &m_kindMenus.emplace_back(m_context, field, list, command, leadingItem, phoneType);
}

void TranslatorPanel::PublishSettings() const {
    Publish(m_context, m_context.translators);
}
