#pragma once

#include "model/settings/SharedStringData.h"

/// The types of note.
class SharedNotesData : public SharedStringData {
public:
    static constexpr char kName[] = "notes";

    /// A scratch copy, which starts empty.
    SharedNotesData() : SharedStringData(kName, 0) {}
    explicit SharedNotesData(uint32 notifyCode) : SharedStringData(kName, notifyCode) {
        SharedNotesData::SetDefault();
    }

    void SetDefault() override;
};
