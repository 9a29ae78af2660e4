#include "app/ContactWin.h"

#include "calendar/tab/CalendarTabView.h"
#include "contacts/ContactTable.h"
#include "model/Commands.h"
#include "model/settings/recordlists/SharedContactList.h"
#include "model/settings/recordlists/SharedEventList.h"
#include "model/store/ContactDataLooper.h"
#include "parts/DeleteAlert.h"
#include "platform/app/BApplication.h"
#include "toolkit/shell/MessageBoxes.h"

#include <optional>

namespace {

constexpr int32 kMostDeletionsPerRequest = 15;

struct Candidate {
    LibString name;
    bool attendeesExpected = false;
};

/// A copy of what the questions need, so that they are asked without the store lock.
std::optional<Candidate> Describe(uint32 kind, uint32 uid) {
    const ContactData lock;
    if (kind == KIND_CONTACT) {
        if (const pimContact* contact = ContactData::data->contacts.FindByUid(uid, false))
            return Candidate{contact->Name().GetFullName()};
    } else if (const pimEvent* event = ContactData::data->events.FindByUid(uid, false)) {
        const bool isOver =
            event->Status() == kStatusCompleted || event->Status() == kStatusCancelled;
        return Candidate{event->Title(), !event->Attendees().IsEmpty() && !isOver};
    }
    return std::nullopt;
}

} // namespace

void ContactWin::DeleteItem() {
    ConfirmDeletion(CurrentTab() == kEventsTab ? KIND_EVENT : KIND_CONTACT, SelectedUids());
}

void ContactWin::DeleteRequested(const BMessage* request) {
    std::vector<uint32> uids;
    for (int32 index = 0; request->HasInt32("uid", index); ++index)
        uids.push_back(static_cast<uint32>(request->FindInt32("uid", index)));
    ConfirmDeletion(static_cast<uint32>(request->FindInt32("kind")), uids);
}

void ContactWin::ConfirmDeletion(uint32 kind, const std::vector<uint32>& uids) {
    BMessage request(MSG_DELETE_ITEM);
    bool applyToAll = false;
    DeleteAlert::Answer answer = DeleteAlert::kNo;

    for (const uint32 uid : uids) {
        if (request.CountItems("uid") == kMostDeletionsPerRequest)
            break;
        LibString name;
        if (!MayDelete(kind, uid, name))
            continue;
        if (!applyToAll) {
            LibString question;
            question.Formatted(
                "Are you certain you wish to delete\n'%s'?\n\nThe deletion is irreversible.",
                name.String());
            answer = (new DeleteAlert(question, m_applyToAll))->Go(applyToAll);
        }
        if (answer == DeleteAlert::kCancel)
            return;
        if (answer == DeleteAlert::kDelete)
            request.AddInt32("uid", static_cast<int32>(uid));
    }

    m_applyToAll = applyToAll;
    request.AddInt32("kind", static_cast<int32>(kind));
    be_app->PostMessage(&request);
}

std::vector<uint32> ContactWin::SelectedUids() const {
    std::vector<uint32> uids;
    if (const TableListView* table = SelectableTable()) {
        for (int32 index = 0; index < table->CountItems(); ++index) {
            if (const TableListItem* row = table->ItemAt(index); row->IsSelected())
                uids.push_back(row->Uid());
        }
        return uids;
    }
    const int32 count = m_eventsTab->CountCurrentSelection();
    for (int32 index = 0; index < count; ++index)
        uids.push_back(m_eventsTab->GetSelectedAtOccurance(index));
    return uids;
}

bool ContactWin::MayDelete(uint32 kind, uint32 uid, LibString& name) {
    const std::optional<Candidate> candidate = Describe(kind, uid);
    if (!candidate)
        return false;
    name = candidate->name;
    if (candidate->attendeesExpected) {
        LibError("The event '%s' has assigned attendees, as well as not being Completed or "
                 "Cancelled.\n\nIt cannot be deleted until either the attendess have been removed "
                 "or the status has been changed to either Completed or Cancelled.",
                 name.String());
        return false;
    }
    if (kind == KIND_CONTACT && uid == CardUid()) {
        LibWarning("'%s' is currently being edited. Cancel from the edit window to delete.",
                   name.String());
        return false;
    }
    return true;
}
