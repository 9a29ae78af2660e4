/*
 * Reports progress record by record in a window that ScopedProgress opens in its constructor and
 * closes in its destructor.
 */
#include "translators/RecordProgress.h"

#include "codes/Codes.h"
#include "model/events/pimEvent.h"
#include "model/records/pimContact.h"
#include "toolkit/shell/ProgressWin.h"

void AdvanceProgress(ProgressWin* progress, const pimObject& record) {
    if (!progress)
        return;
    // The kind decides the unchecked cast: whatever is not a contact is taken for a pimEvent, so
    // no other kind may come here.
    if (record.Kind() == KIND_CONTACT)
        progress->Update(static_cast<const pimContact&>(record).Name().GetFullName(), 1);
    else
        progress->Update(static_cast<const pimEvent&>(record).Title(), 1);
}

ScopedProgress::ScopedProgress(bool wanted, const char* label, int steps) {
    if (!wanted)
        return;
    m_window = new ProgressWin;
    m_window->Run();
    m_window->SetPosition(LibWindow::kCenter);
    m_window->SetRange(steps, label);
    m_window->Pop();
}

ScopedProgress::~ScopedProgress() {
    // Quit() has to be called with the window locked and deletes the window itself, so no delete
    // follows.
    if (m_window && m_window->Lock())
        m_window->Quit();
}

void ScopedProgress::StartPhase(const char* label, int steps) {
    if (m_window)
        m_window->SetRange(steps, label);
}
