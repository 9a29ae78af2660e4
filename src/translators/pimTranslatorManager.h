#pragma once

#include "foundation/LinkList.h"
#include "model/settings/services/TranslatorRegistry.h"
#include "platform/app/BMessage.h"
#include "translators/pimTranslator.h"

class SharedTranslatorData;

/// Owns the translators, and says what an import does with a contact that already exists.
/// The store lock guards the live one.
class pimTranslatorManager : public LinkList<pimTranslator>, public TranslatorRegistry {
public:
    /// The values are stored.
    enum CollisionCheck : int32 { kAllow, kReplace, kPrompt };

    /// What two contacts must share to count as the same.
    struct Criteria {
        bool firstName = true;
        bool lastName = true;
        bool email = false;

        bool Any() const { return firstName || lastName || email; }
    };

    /// A dropped file needs a score above this.
    static constexpr float kDropThreshold = 0.9f;

    /// From now on every `SharedTranslatorData` holds a registry of all translators, which are
    /// handed the context: the context's own registry too, which is made now if need be. The
    /// context outlives them. Needs the store lock.
    static void Install(const FormatContext& context);
    /// Without a context, which leaves each registry as it is.
    static void Install();
    /// Installs it if need be, without a context.
    static pimTranslatorManager& Of(SharedTranslatorData& settings);
    /// The registry of the open data file.
    static pimTranslatorManager& Of(const FormatContext& context);

    pimTranslatorManager() = default;
    pimTranslatorManager(const pimTranslatorManager&) = delete;
    pimTranslatorManager& operator=(const pimTranslatorManager&) = delete;

    /// Takes the translator over, and hands it the registry's context.
    bool Add(pimTranslator* translator);
    /// For the registry and each translator.
    void Use(const FormatContext* context);
    const FormatContext* Context() const { return m_context; }

    pimTranslator* FindByName(const char* name) const;
    pimTranslator* FindByLabel(const char* label) const;
    /// The translator with the highest score above the threshold, the earliest among equals.
    pimTranslator* Find(const char* path, float threshold) const;
    pimTranslator* Find(const entry_ref& file, float threshold) const;
    bool IsSupported(const entry_ref& file) const { return Find(file, kDropThreshold) != nullptr; }

    /// Whether an import looks for duplicates.
    bool Check() const;
    CollisionCheck Collisions() const { return m_collisions; }
    void SetCollisionCheck(CollisionCheck collisions) { m_collisions = collisions; }
    const Criteria& DuplicateCriteria() const { return m_criteria; }
    void SetDuplicateCriteria(const Criteria& criteria) { m_criteria = criteria; }

    /// The restored settings of a translator that is not registered are archived again unchanged.
    void Archive(BMessage& archive) const override;
    void Restore(const BMessage& archive) override;
    void SetDefault() override;
    void RestoreUserDefaults() override;

private:
    const FormatContext* m_context = nullptr;
    Criteria m_criteria;
    CollisionCheck m_collisions = kAllow;
    BMessage m_restored;
};
