/*
 * Shows three check boxes for the general settings; a click marks the panel dirty, and the values
 * move between boxes and settings in SetTo and SetFrom.
 */
#include "preferences/PrefGeneralView.h"

#include "platform/interface/controls/BCheckBox.h"

namespace {

// Shared by all three boxes, as the handler needs to know only that something changed.
constexpr uint32 kSwitchClicked = 'pgic';

// Each box is 15 high and the callers step by 16: the first spans 15 to 30 and the next starts at
// 31.
BCheckBox* NewSwitch(float top, float width, const char* name, const char* label) {
    return new BCheckBox(BRect(10, top, 10 + width, top + 15), name, label,
                         new BMessage(kSwitchClicked));
}

} // namespace

PrefGeneralView::PrefGeneralView(const WindowContext& context, const char* key, const char* label)
    : SettingsPanel(context, context.general, key, label),
      m_tips(Adopt(NewSwitch(15, 150, "tool_tips", "Show Tips"))),
      m_tipOfDay(Adopt(NewSwitch(31, 200, "tip_of_day", "Show Tip Of The Day at startup"))),
      m_backup(Adopt(NewSwitch(47, 280, "backup_db", "Back-up Existing Database When Opened"))) {
    SetDefault();
}

void PrefGeneralView::MessageReceived(BMessage* message) {
    if (message->what == kSwitchClicked)
        Dirty(true);
}

void PrefGeneralView::SetTo(SharedGeneralData& settings) {
    // True converts to 1, which is B_CONTROL_ON.
    m_tips->SetValue(settings.Tips());
    m_tipOfDay->SetValue(settings.TipOfDay());
    m_backup->SetValue(settings.Backup());
}

void PrefGeneralView::SetFrom(SharedGeneralData& settings) {
    settings.SetTips(m_tips->Value() == B_CONTROL_ON);
    settings.SetTipOfDay(m_tipOfDay->Value() == B_CONTROL_ON);
    settings.SetBackup(m_backup->Value() == B_CONTROL_ON);
}
