#pragma once

#include "model/records/pimAttachable.h"

/// One of a contact's notes.
class pimNote : public pimAttachable {
public:
    static constexpr uint32 kKind = 'pntk';

    pimNote() : pimAttachable(kKind) {}
    explicit pimNote(const char* type) : pimAttachable(kKind), m_type(type) {}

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
