#pragma once

#include "toolkit/widgets/menus/LibMenuButton.h"
#include "translators/MenuColumn.h"
#include "translators/TranslatorPanel.h"

#include <span>
#include <vector>

/// A menu of kinds, and the translator's setting that it edits.
template <typename Translator>
struct KindRow {
    const char* name;
    const char* label;
    KindMenu::List list;
    uint32 (Translator::*get)() const;
    void (Translator::*set)(uint32);
    /// Of the telephone kinds that can be chosen.
    int32 phoneType = 0;
};

/// A panel that is a column of such menus. Only telephone numbers can be left unconverted.
template <typename Translator>
class KindRowsPanel : public TranslatorPanelFor<Translator> {
public:
    using TranslatorPanelFor<Translator>::TranslatorPanelFor;

    void MessageReceived(BMessage* message) override {
        if (message->what == kMappingChanged)
            this->Dirty(true);
    }

    void SetTo(Translator& translator) override {
        for (const auto& [row, menu] : m_lines)
            menu->Show((translator.*row.get)());
    }

    void SetFrom(Translator& translator) override {
        for (const auto& [row, menu] : m_lines)
            (translator.*row.set)(menu->Uid());
    }

protected:
    void AppendRows(std::span<const KindRow<Translator>> rows, float divider) {
        for (const auto& row : rows) {
            LibMenuField* field = AppendMenu(*this, row.name, row.label, divider)->MenuField();
            const char* none = row.list == KindMenu::kPhones ? kDoNotConvert : nullptr;
            m_lines.push_back(
                {row, this->AddKindMenu(field, row.list, kMappingChanged, none, row.phoneType)});
        }
    }

    /// Null when no row has this name.
    const KindMenu* Menu(std::string_view name) const {
        for (const auto& [row, menu] : m_lines) {
            if (name == row.name)
                return menu;
        }
        return nullptr;
    }

private:
    struct Line {
        KindRow<Translator> row;
        KindMenu* menu;
    };

    std::vector<Line> m_lines;
};
