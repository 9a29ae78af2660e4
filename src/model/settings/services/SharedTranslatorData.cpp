/*
 * Passes settings on to a registry of formats that an installed maker creates, one for each
 * object. Until an object has its registry, Restore keeps the record whole and Archive gives that
 * record back. Init makes the registry on first need and feeds it the kept record, so settings
 * read before Install are not lost.
 */
#include "model/settings/services/SharedTranslatorData.h"

#include <mutex>
#include <utility>

namespace {

std::mutex g_makerLock;
SharedTranslatorData::RegistryMaker g_makeRegistry;

// Returns a copy, so that the maker runs after the lock is released and may itself take time or
// call Install.
SharedTranslatorData::RegistryMaker Maker() {
    const std::scoped_lock lock(g_makerLock);
    return g_makeRegistry;
}

} // namespace

void SharedTranslatorData::Install(RegistryMaker maker) {
    const std::scoped_lock lock(g_makerLock);
    g_makeRegistry = std::move(maker);
}

SharedTranslatorData::SharedTranslatorData(uint32 notifyCode)
    : SharedData("translator", notifyCode) {
    Init();
}

void SharedTranslatorData::Init() {
    // A registry is made once and then stays, so a later Install does not replace it.
    if (m_registry)
        return;
    const RegistryMaker make = Maker();
    if (!make)
        return;
    m_registry = make();
    m_registry->Restore(m_keptRecord);
}

TranslatorRegistry* SharedTranslatorData::Registry() {
    Init();
    return m_registry.get();
}

void SharedTranslatorData::Archive(BMessage& archive) const {
    SharedData::Archive(archive);
    if (m_registry)
        m_registry->Archive(archive);
    else
        archive = m_keptRecord;
}

void SharedTranslatorData::Restore(const BMessage& archive) {
    if (m_registry)
        m_registry->Restore(archive);
    else
        m_keptRecord = archive;
}

void SharedTranslatorData::SetDefault() {
    // Goes through Registry and not m_registry, so a maker installed since construction takes
    // effect here.
    if (TranslatorRegistry* registry = Registry())
        registry->SetDefault();
}

bool SharedTranslatorData::SetFromSystem() {
    SharedData::SetFromSystem();
    if (TranslatorRegistry* registry = Registry())
        registry->RestoreUserDefaults();
    return true;
}
