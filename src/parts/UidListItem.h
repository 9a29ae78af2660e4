#pragma once

#include "platform/interface/lists/BStringItem.h"

/// A list row that stands for a record.
class UidListItem : public BStringItem {
public:
    explicit UidListItem(const char* text, uint32 uid = 0) : BStringItem(text), m_uid(uid) {}

    uint32 Uid() const { return m_uid; }
    void SetUid(uint32 uid) { m_uid = uid; }

    void DrawItem(BView* owner, BRect frame, bool complete = false) override;

private:
    uint32 m_uid;
};
