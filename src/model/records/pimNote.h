#pragma once

#include "foundation/BlockPool.h"
#include "model/records/pimAttachable.h"

/// One of a contact's notes.
class pimNote : public pimAttachable {
public:
    // A large file makes one or more of these for each contact, so they are cut side by side
    // from a pool of their own.
    static void* operator new(size_t size) { return BlockPoolOf<pimNote>::Allocate(size); }
    static void operator delete(void* block, size_t size) {
        BlockPoolOf<pimNote>::Release(block, size);
    }

    static constexpr uint32 kKind = 'pntk';
    uint32 Kind() const override { return kKind; }

    pimNote() = default;
    explicit pimNote(ToBeRestored tag) : pimAttachable(tag) {}
    explicit pimNote(const char* type) : m_type(type) {}

    const LibString& Subject() const { return m_subject; }
    void SetSubject(const char* text) { m_subject = text; }
    const LibString& Type() const { return m_type; }
    void SetType(const char* text) { m_type = text; }
    const LibString& Text() const { return m_text; }
    void SetText(const char* text) { m_text = text; }

    void Restore(const BMessage& archive, int32 index = 0) override;
    void Archive(BMessage& archive) const override;
    void PrintToStream(bool verbose = false) const override;

private:
    LibString m_subject;
    LibString m_type;
    LibString m_text;
};
