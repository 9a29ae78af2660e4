#pragma once

#include "model/settings/SharedData.h"
#include "toolkit/table/TableLayoutList.h"

/// The saved column layouts of the contact table, and the one in use.
class SharedLayoutData : public SharedData {
public:
    static constexpr char kName[] = "contact_layouts";

    /// A scratch copy, which starts empty.
    SharedLayoutData() : SharedData(kName, 0) {}
    explicit SharedLayoutData(uint32 notifyCode) : SharedData(kName, notifyCode) {
        SharedLayoutData::SetDefault();
    }

    const TableLayoutList& Layouts() const { return m_layouts; }
    TableLayoutList& Layouts() { return m_layouts; }
    /// 0 when none has been chosen.
    int32 CurrentUid() const { return m_currentUid; }
    void SetCurrentUid(int32 currentUid) { m_currentUid = currentUid; }

    void Archive(BMessage& archive) const override;
    void Restore(const BMessage& archive) override;
    void SetDefault() override;

private:
    TableLayoutList m_layouts;
    int32 m_currentUid = 0;
};
