#pragma once

class ContactDataLooper;

/// Holds the store lock for a scope. The lock is recursive and guards the master lists, their
/// records and all settings objects. Take a window's lock before it, never while holding it.
class ContactData {
public:
    /// The one store looper; null until the application has made it, and again once it has ended.
    static inline ContactDataLooper* data = nullptr;

    /// Whether the store looper is there, as it is from the start until the application ends.
    static bool Running() { return data != nullptr; }

    /// With false it takes nothing, but still releases one level if the thread holds the lock then.
    explicit ContactData(bool lock = true);
    virtual ~ContactData();
    ContactData(const ContactData&) = delete;
    ContactData& operator=(const ContactData&) = delete;

    /// These do nothing while there is no store, nor does `Unlock` on a thread without the lock.
    static void Lock();
    static void Unlock();
};
