#pragma once

#include "model/context/FormatContext.h"
#include "model/store/ContactData.h"
#include "preferences/LibPreferenceView.h"
#include "translators/KindMenu.h"
#include "translators/pimTranslatorManager.h"

#include <list>

/// What the settings panels of the translators share. Its name is its translator's key.
class TranslatorPanel : public LibPreferenceView {
public:
    TranslatorPanel(const FormatContext& context, const char* key, const char* label)
        : LibPreferenceView(key, label), m_context(context) {}

    /// Refills the kind menus that the other panel's list feeds.
    void PanelSaved(const char* key) override;
    /// Reaches every control, menu and entry within the panel.
    void SetEnabled(bool enabled) override;

protected:
    const FormatContext& Formats() const { return m_context; }

    /// The arguments are those of `KindMenu`. The result lives as long as the panel.
    KindMenu* AddKindMenu(LibMenuField* field, KindMenu::List list, uint32 command,
                          const char* leadingItem = nullptr, int32 phoneType = 0);

    /// Tells all other windows and stores the settings of all translators. Needs the store lock.
    void PublishSettings() const;

private:
    const FormatContext& m_context;
    std::list<KindMenu> m_kindMenus;
};

/// A panel that moves its values to and from the live translator, a scratch one or an archive.
template <typename Translator>
class TranslatorPanelFor : public TranslatorPanel {
public:
    using TranslatorPanel::TranslatorPanel;

    /// Both are called with the store lock held. `SetTo` fills the controls.
    virtual void SetTo(Translator& translator) = 0;
    virtual void SetFrom(Translator& translator) = 0;

    void Save() override {
        const ContactData lock;
        if (Translator* translator = Live()) {
            SetFrom(*translator);
            PublishSettings();
        }
    }

    void Restore() override {
        const ContactData lock;
        // Outside the preference window nobody reports that the kinds have changed.
        PanelSaved(nullptr);
        if (Translator* translator = Live())
            SetTo(*translator);
    }

    void SetDefault() override {
        const ContactData lock;
        Translator scratch;
        scratch.Use(&Formats());
        scratch.SetDefault();
        SetTo(scratch);
    }

    void Save(BMessage& archive) override {
        const ContactData lock;
        Translator scratch;
        SetFrom(scratch);
        scratch.Archive(archive);
    }

    void Restore(const BMessage& archive) override {
        const ContactData lock;
        Translator scratch;
        scratch.Restore(archive);
        SetTo(scratch);
    }

protected:
    /// Null when it is not registered. Needs the store lock.
    Translator* Live() const {
        return dynamic_cast<Translator*>(pimTranslatorManager::Of(Formats()).FindByName(Name()));
    }
};
