#pragma once

#include "translators/TranslatorPanel.h"

class BCheckBox;

/// What an import does with a contact that already exists, and how it recognises one.
class PrefTranslatorView : public TranslatorPanel {
public:
    PrefTranslatorView(const FormatContext& context, const char* name, const char* label);

    void SetTo(SharedTranslatorData& settings);
    void SetFrom(SharedTranslatorData& settings) const;

    void MessageReceived(BMessage* message) override;
    bool Validate() override;
    void Save() override;
    /// Leaves the criteria as they are.
    void SetDefault() override;
    void Restore() override;
    void Save(BMessage& archive) override;
    void Restore(const BMessage& archive) override;

private:
    pimTranslatorManager::CollisionCheck Action() const;
    pimTranslatorManager::Criteria Criteria() const;
    void UpdateState();

    LibMenuField* m_action;
    BCheckBox* m_firstName;
    BCheckBox* m_lastName;
    BCheckBox* m_email;
};
