#pragma once

#include "model/settings/defaults/SharedEventDefaultsData.h"
#include "preferences/PrefEntryView.h"
#include "preferences/SettingsPanel.h"

class AccessMenu;
class BCheckBox;
class EventRemindView;
class LibColorButton;
class LibEditTime;
class LibEditTimer;
class LibMenuButton;

/// What new events start from. It shows one type of event at a time, and keeps the edits of all.
class PrefEventView : public SettingsPanel<SharedEventDefaultsData, PrefEntryView> {
public:
    PrefEventView(const WindowContext& context, const char* key, const char* label);

    void MessageReceived(BMessage* message) override;
    void DetachedFromWindow() override;
    void PanelSaved(const char* key) override;
    using SettingsPanel::Validate;
    bool Validate() override;
    void FinishEdit() override;

private:
    void SetTo(SharedEventDefaultsData& settings) override;
    void SetFrom(SharedEventDefaultsData& settings) override;
    LibString Contents() const override;

    void AddMenus();
    void AddTimesAndReminder();
    void BuildPriorityMenu();
    void BuildCategoryMenu();
    /// Shows the marked type; with `save`, after keeping the edits of the one shown so far.
    void TypeSelected(bool save);
    void ShowEntry(const pimEventDefault& entry);
    /// The start time is shown in the open file's time format, as the event window shows it.
    void FollowTimeFormat();
    void KeepShownEntry();
    void PassToReminder(BMessage* message);

    pimEventDefaultList m_defaults;
    int32 m_shownIndex = -1;
    LibMenuButton* m_type = nullptr;
    LibColorButton* m_color = nullptr;
    AccessMenu* m_access = nullptr;
    BCheckBox* m_unavailable = nullptr;
    LibMenuButton* m_priority = nullptr;
    LibMenuButton* m_category = nullptr;
    LibEditTime* m_startTime = nullptr;
    LibEditTimer* m_duration = nullptr;
    EventRemindView* m_reminder = nullptr;
};
