#pragma once

#include "model/context/FormatContext.h"
#include "model/store/ContactDataLooper.h"
#include "support/store/RunningStore.h"
#include "translators/pimTranslatorManager.h"

#include <optional>

/// The running store's objects as the formats' context, as the application hands them over: the
/// store's registry and every one made meanwhile use it. Made before the `RunningStore`, it
/// follows each store that starts, before its file is opened, so that a new file's formats take
/// their factory settings.
class LiveFormats {
public:
    LiveFormats() {
        RunningStore::whenMade = [this](ContactDataLooper& store) { Use(store); };
        if (ContactData::data)
            Use(*ContactData::data);
    }
    /// The registries made meanwhile keep it, so their store should end soon after.
    ~LiveFormats() {
        RunningStore::whenMade = nullptr;
        pimTranslatorManager::Install();
    }
    LiveFormats(const LiveFormats&) = delete;
    LiveFormats& operator=(const LiveFormats&) = delete;

    const FormatContext& operator*() const { return *m_context; }
    const FormatContext* operator->() const { return &*m_context; }
    /// The store's own. Takes no lock.
    pimTranslatorManager& Registry() const { return pimTranslatorManager::Of(*m_context); }

private:
    /// What was handed the context before sees the new one.
    void Use(ContactDataLooper& store) {
        m_context.emplace(FormatContext::Of(store));
        const ContactData lock;
        pimTranslatorManager::Install(*m_context);
    }

    std::optional<FormatContext> m_context;
};
