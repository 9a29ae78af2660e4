#pragma once

#include "foundation/text/LibResult.h"
#include "model/settings/Subscriber.h"

#include <vector>

class BPath;

/// A named group of settings that all windows share. It is a record of the open data file, and its
/// settings file holds the values for new data files. Callers hold the store lock, unless the
/// object is a scratch copy: one with the code 0, which never notifies.
class SharedData {
public:
    SharedData() = default;
    SharedData(const char* name, uint32 notifyCode);
    virtual ~SharedData() = default;
    /// Copy the values through `Archive` and `Restore`.
    SharedData(const SharedData&) = delete;
    SharedData& operator=(const SharedData&) = delete;

    const LibString& Name() const { return m_name; }
    /// The `what` of its notifications and the kind of its record.
    uint32 NotifyCode() const { return m_notifyCode; }

    /// Empties the message, so subclasses call this first.
    virtual void Archive(BMessage& archive) const;
    virtual void Restore(const BMessage& archive) {}
    virtual void SetDefault() {}

    /// A looper that subscribes twice is notified twice.
    void Subscribe(const BLooper* looper);
    void UnSubscribe(const BLooper* looper);
    /// Posts the notify code to every subscriber but `except`.
    void Notify(const BLooper* except = nullptr) const;
    void Notify(const BMessage& message, const BLooper* except = nullptr) const;

    /// Replaces the settings file. A failure leaves the old one.
    LibResult Write(const BMessage& archive) const;
    [[nodiscard]] bool Read(BMessage& archive) const;
    /// Takes the settings file or, failing that, the built-in defaults. Always true.
    virtual bool SetFromSystem();
    LibResult SetToSystem() const;
    void GetSystemPath(BPath& path) const;

private:
    std::vector<Subscriber> m_subscribers;
    uint32 m_notifyCode = 0;
    LibString m_name;
};
