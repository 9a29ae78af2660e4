#pragma once

#include "foundation/text/LibString.h"
#include "model/records/pimObject.h"

/// The attached kind of a file, beside `KIND_CONTACT` and `KIND_EVENT`.
constexpr uint32 KIND_FILE = 'pfik';

/// A reference to a contact or an event, whose uid it has, or to a file, whose path is its name.
class pimAttachment : public pimObject {
public:
    pimAttachment() = default;
    explicit pimAttachment(uint32 attachedKind) : m_attachedKind(attachedKind) {}

    uint32 AttachedKind() const { return m_attachedKind; }
    void SetAttachedKind(uint32 kind) { m_attachedKind = kind; }
    const LibString& Name() const { return m_name; }
    void SetName(const char* text) { m_name = text; }
    const LibString& Description() const { return m_description; }
    void SetDescription(const char* text) { m_description = text; }

    /// Forgets only the attached kind.
    void MakeEmpty() override { m_attachedKind = 0; }
    void Restore(const BMessage& archive, int32 index = 0) override;
    void Archive(BMessage& archive) const override;
    void PrintToStream(bool verbose = false) const override;

private:
    uint32 m_attachedKind = 0;
    LibString m_name;
    LibString m_description;
};
