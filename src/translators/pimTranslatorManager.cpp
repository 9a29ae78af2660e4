/*
 * Keeps the registered translators, hands them their shared context, picks one for a file by
 * score, and stores their settings in one archive, each under its translator's name. It also holds
 * the collision rule and the criteria for duplicates. Restore keeps the archive it was given,
 * because a later Archive copies from it the settings of translators that are not registered.
 */
#include "translators/pimTranslatorManager.h"

#include "foundation/files/LibFile.h"
#include "model/context/FormatContext.h"
#include "model/records/ListSearch.h"
#include "model/settings/OptionalFields.h"
#include "model/settings/services/SharedTranslatorData.h"

#include <algorithm>

pimTranslatorManager& pimTranslatorManager::Of(SharedTranslatorData& settings) {
    // Install has to leave a registry in these settings, for the next line dereferences it, and
    // the cast relies on that registry being of this class.
    if (!settings.Registry())
        Install();
    return static_cast<pimTranslatorManager&>(*settings.Registry());
}

pimTranslatorManager& pimTranslatorManager::Of(const FormatContext& context) {
    return Of(context.translators);
}

bool pimTranslatorManager::Add(pimTranslator* translator) {
    // The context may still be null here; a later Use reaches the translators added before it.
    translator->m_manager = this;
    translator->Use(m_context);
    return Insert(translator);
}

void pimTranslatorManager::Use(const FormatContext* context) {
    m_context = context;
    for (pimTranslator* translator : *this)
        translator->Use(context);
}

pimTranslator* pimTranslatorManager::FindByName(const char* name) const {
    return FirstNamed(*this, name);
}

pimTranslator* pimTranslatorManager::FindByLabel(const char* label) const {
    return FirstMatch(*this, [=](const pimTranslator& each) { return each.Label() == label; });
}

pimTranslator* pimTranslatorManager::Find(const char* path, float threshold) const {
    pimTranslator* best = nullptr;
    // A negative threshold counts as 0, so a translator that scores 0, which means it cannot read
    // the file, is not chosen.
    float toBeat = std::max(threshold, 0.0f);
    for (pimTranslator* translator : *this) {
        // Strictly greater, so the earlier of equals stays. With a threshold of 0.9 and scores of
        // 0.9, 1 and 1, the second translator is returned.
        if (const float score = translator->Supported(path); score > toBeat) {
            best = translator;
            toBeat = score;
        }
    }
    return best;
}

pimTranslator* pimTranslatorManager::Find(const entry_ref& file, float threshold) const {
    LibString path;
    return LibGetFullPath(file, path) ? Find(path.String(), threshold) : nullptr;
}

bool pimTranslatorManager::Check() const {
    // With no criterion set, any two contacts would count as the same, so nothing is checked then.
    return (m_collisions == kReplace || m_collisions == kPrompt) && m_criteria.Any();
}

void pimTranslatorManager::Archive(BMessage& archive) const {
    archive.AddInt32("collisions", m_collisions);
    archive.AddBool("fname", m_criteria.firstName);
    archive.AddBool("lname", m_criteria.lastName);
    archive.AddBool("email", m_criteria.email);
    for (const pimTranslator* translator : *this) {
        BMessage settings;
        translator->Archive(settings);
        archive.AddMessage(translator->Name(), &settings);
    }

    const char* key = nullptr;
    type_code type = 0;
    // Registered translators have just written their current settings, so their old copies are
    // passed over; adding them would give the name a second entry.
    for (int32 index = 0; m_restored.GetInfo(B_MESSAGE_TYPE, index, &key, &type) == B_OK; ++index) {
        BMessage settings;
        if (!FindByName(key) && m_restored.FindMessage(key, &settings) == B_OK)
            archive.AddMessage(key, &settings);
    }
}

void pimTranslatorManager::Restore(const BMessage& archive) {
    RestoreIfPresent(archive, "collisions", m_collisions);
    RestoreIfPresent(archive, "fname", m_criteria.firstName);
    RestoreIfPresent(archive, "lname", m_criteria.lastName);
    RestoreIfPresent(archive, "email", m_criteria.email);
    // A translator without an entry in the archive is not touched.
    for (pimTranslator* translator : *this) {
        BMessage settings;
        if (archive.FindMessage(translator->Name(), &settings) == B_OK)
            translator->Restore(settings);
    }
    m_restored = archive;
}

void pimTranslatorManager::SetDefault() {
    for (pimTranslator* translator : *this)
        translator->SetDefault();
}

// The preference window writes one settings file for each panel, named after the panel.
void pimTranslatorManager::RestoreUserDefaults() {
    // A translator whose file cannot be read keeps its settings. The collision rule and the
    // criteria are not part of these files.
    for (pimTranslator* translator : *this) {
        BMessage settings;
        if (SharedData(translator->Name(), 0).Read(settings))
            translator->Restore(settings);
    }
}
