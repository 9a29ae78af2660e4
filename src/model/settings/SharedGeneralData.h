#pragma once

#include "model/settings/SharedData.h"

/// The program's general switches.
class SharedGeneralData : public SharedData {
public:
    explicit SharedGeneralData(uint32 notifyCode = 0) : SharedData("general", notifyCode) {}

    /// Whether tool tips are shown.
    bool Tips() const { return m_tips; }
    void SetTips(bool tips) { m_tips = tips; }
    bool TipOfDay() const { return m_tipOfDay; }
    void SetTipOfDay(bool tipOfDay) { m_tipOfDay = tipOfDay; }
    /// Whether a copy is kept of each data file that is opened.
    bool Backup() const { return m_backup; }
    void SetBackup(bool backup) { m_backup = backup; }

    void Archive(BMessage& archive) const override;
    void Restore(const BMessage& archive) override;
    void SetDefault() override;

private:
    bool m_tips = true;
    bool m_tipOfDay = true;
    bool m_backup = true;
};
