#pragma once

#include "model/records/pimAttachable.h"

/// A named set of contacts. Its members hold its uid; it does not know them.
class pimGroup : public pimAttachable {
public:
    static constexpr uint32 kKind = 'pgrp';
    uint32 Kind() const override { return kKind; }

    pimGroup() = default;
    explicit pimGroup(const char* name) : m_name(name) {}

    const LibString& Name() const { return m_name; }
    void SetName(const char* text) { m_name = text; }

    void Restore(const BMessage& archive, int32 index = 0) override;
    void Archive(BMessage& archive) const override;

private:
    LibString m_name;
};
