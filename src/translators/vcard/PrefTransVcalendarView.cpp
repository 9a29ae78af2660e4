#include "translators/vcard/PrefTransVcalendarView.h"

#include "platform/interface/controls/BCheckBox.h"

namespace {

constexpr uint32 kBoxClicked = 'vfch';

} // namespace

PrefTransVcalendarView::PrefTransVcalendarView(const FormatContext& context, const char* key,
                                               const char* label)
    : TranslatorPanelFor(context, key, label),
      m_audio(AddBox(20, "process_audio_reminders", "Process Audio Reminders")),
      m_alert(AddBox(m_audio->Frame().bottom + 1, "process_alert_reminders",
                     "Process Alert Reminders")) {}

BCheckBox* PrefTransVcalendarView::AddBox(float top, const char* name, const char* label) {
    return Adopt(new BCheckBox({10, top, 210, top + 15}, name, label, new BMessage(kBoxClicked)));
}

void PrefTransVcalendarView::MessageReceived(BMessage* message) {
    if (message->what == kBoxClicked)
        Dirty(true);
}

void PrefTransVcalendarView::SetTo(pimTranslatorVcalendar& translator) {
    m_audio->SetValue(translator.ProcessAudioReminder());
    m_alert->SetValue(translator.ProcessAlertReminder());
}

void PrefTransVcalendarView::SetFrom(pimTranslatorVcalendar& translator) {
    translator.SetProcessAudioReminder(m_audio->Value() == B_CONTROL_ON);
    translator.SetProcessAlertReminder(m_alert->Value() == B_CONTROL_ON);
}
