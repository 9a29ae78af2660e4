#pragma once

#include "platform/interface/dialogs/BAlert.h"

class BCheckBox;

/// Asks whether to delete one record, and whether the answer stands for the rest of the selection.
class DeleteAlert : public BAlert {
public:
    enum Answer : int32 { kCancel, kNo, kDelete };

    DeleteAlert(const char* text, bool applyToAll);

    /// Waits for the answer, after which the alert is gone. `applyToAll` receives the state of the
    /// check box. An alert that is closed without an answer counts as cancelled.
    Answer Go(bool& applyToAll);

    void MessageReceived(BMessage* message) override;

private:
    BCheckBox* m_checkBox;
    /// The waiting caller's.
    bool* m_applyToAll = nullptr;
};
