#pragma once

#include "model/context/WindowContext.h"
#include "model/store/ContactDataLooper.h"
#include "platform/app/BMessage.h"
#include "support/QuarryProcess.h"

#include <functional>
#include <string>
#include <vector>

/// `ContactData::data` for the length of a scope: the store looper on a fresh data file with the
/// default settings, held by the real database server. Make it after the application object, if
/// there is one, and before the windows:
///
///     RunningStore store;
///     const uint32 uid = store.Locked([&] { return store->contacts.Create()->Uid(); });
///     store.Save(KIND_CONTACT, {uid});
///
/// What cannot be done ends the program.
class RunningStore {
public:
    RunningStore();
    ~RunningStore();
    RunningStore(const RunningStore&) = delete;
    RunningStore& operator=(const RunningStore&) = delete;

    /// Takes no lock.
    ContactDataLooper* operator->() const { return ContactData::data; }
    /// Its objects, as the application hands them to the windows that it makes.
    WindowContext Context() const { return WindowContext::Of(*ContactData::data); }

    template <typename Work>
    auto Locked(Work work) const {
        const ContactData lock;
        return work();
    }

    /// Saves records of a master list as a window does, and waits until they are in the file.
    void Save(uint32 kind, const std::vector<uint32>& uids) const;
    /// Waits until the looper and the server have done all that was asked. Hold no lock.
    void Flush() const;
    /// What the file holds after a `Flush`; empty when it has no such record.
    BMessage Stored(uint32 kind, uint32 uid = 0) const;

    /// Ends the looper and the server, and loads settings, contacts and events into new ones.
    void Restart();

    const std::string& Path() const { return m_path; }

    /// Called with each new looper before it opens its file, as a program hands the store's
    /// objects to those that use them.
    static inline std::function<void(ContactDataLooper&)> whenMade;
    QuarryProcess& Server() { return *m_server; }

private:
    void Start();
    void Stop();

    std::string m_path;
    std::unique_ptr<QuarryProcess> m_server;
};
