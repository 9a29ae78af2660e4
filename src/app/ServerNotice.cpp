#include "app/ServerNotice.h"

#include "platform/app/BMessage.h"
#include "platform/interface/dialogs/BAlert.h"

// The box may have been answered already, and then its messenger leads nowhere.
void ServerNotice::Show(bool stalled) {
    const std::lock_guard lock(m_mutex);
    if (stalled && !m_box.IsValid()) {
        auto* box =
            new BAlert("", kText, "OK", nullptr, nullptr, B_WIDTH_AS_USUAL, B_WARNING_ALERT);
        // Above the windows, which go on taking edits beneath it.
        box->SetLook(B_FLOATING_WINDOW_LOOK);
        box->SetFeel(B_FLOATING_APP_WINDOW_FEEL);
        box->Go(nullptr);
        m_box = BMessenger(box);
    } else if (!stalled && m_box.IsValid()) {
        m_box.SendMessage(B_QUIT_REQUESTED);
        m_box = BMessenger();
    }
}
