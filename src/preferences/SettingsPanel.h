#pragma once

#include "model/context/WindowContext.h"
#include "model/store/ContactData.h"
#include "preferences/LibPreferenceView.h"

/// The loading and saving operations of a panel that edits a `Settings` of its context. The panel
/// only says how such an object is shown and how it is filled, be it the live one or a scratch
/// copy:
///
///     class PrefGeneralView : public SettingsPanel<SharedGeneralData> { ... };
///
///     PrefGeneralView::PrefGeneralView(const WindowContext& context, const char* key,
///                                      const char* label)
///         : SettingsPanel(context, context.general, key, label) { ... }
template <typename Settings, typename Base = LibPreferenceView>
class SettingsPanel : public Base {
public:
    void Save() override {
        const ContactData lock;
        SetFrom(m_live);
        this->Publish(m_context, m_live);
    }

    void SetDefault() override {
        Settings scratch;
        scratch.SetDefault();
        SetTo(scratch);
    }

    void Restore() override {
        const ContactData lock;
        SetTo(m_live);
    }

    void Save(BMessage& archive) override {
        Settings scratch;
        SetFrom(scratch);
        scratch.Archive(archive);
    }

    void Restore(const BMessage& archive) override {
        Settings scratch;
        scratch.Restore(archive);
        SetTo(scratch);
    }

protected:
    /// `live` is an object of `context`. The further arguments are those of `Base`.
    template <typename... Arguments>
    SettingsPanel(const WindowContext& context, Settings& live, Arguments... arguments)
        : Base(arguments...), m_context(context), m_live(live) {}

    /// Fills the controls from the object, which it must not change.
    virtual void SetTo(Settings& settings) = 0;
    /// Fills the object from the controls.
    virtual void SetFrom(Settings& settings) = 0;

    /// The open file's object. Hold the store lock.
    Settings& Live() const { return m_live; }
    /// What the panel reads and fills, besides its own object.
    const WindowContext& Context() const { return m_context; }

private:
    const WindowContext m_context;
    Settings& m_live;
};
