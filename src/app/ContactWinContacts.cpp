#include "app/ContactWin.h"

#include "app/Queues.h"
#include "card/ZuraruvWindow.h"
#include "contacts/ContactTable.h"
#include "model/Commands.h"
#include "model/settings/formats/SharedDateData.h"
#include "model/settings/kinds/SharedPhoneLocaleData.h"
#include "model/settings/recordlists/SharedContactList.h"
#include "model/settings/recordlists/SharedEventList.h"
#include "model/store/ContactDataLooper.h"
#include "platform/app/BApplication.h"
#include "platform/interface/dialogs/BAlert.h"

namespace {

/// Moves the events that the contact's date properties stand for. Needs the store lock.
void MoveLinkedEvents(const pimContact& contact) {
    for (const pimProperty* property : contact.Properties()) {
        if (property->Auid() == 0 || property->Type() != pimProperty::kDate ||
            property->Value().IsBlank())
            continue;
        pimEvent* event = ContactData::data->events.FindByUid(property->Auid(), false);
        const LibDate date = ContactData::data->date.GetDate(property->Value());
        if (!event || event->StartDate() == date)
            continue;
        event->SetStartDate(date);
        event->SetRepeatStart(date);
        ContactWin::PostSaveRequest(KIND_EVENT, event->Uid());
    }
}

/// The default among the voice numbers, else the first; null for none. Needs the store lock.
const pimPhoneNumber* VoiceNumberOf(const pimContact& contact) {
    const pimPhoneLocaleList& kinds = ContactData::data->phoneKinds.Kinds();
    const pimPhoneNumber* first = nullptr;
    for (const pimPhoneNumber* number : contact.PhoneNumbers()) {
        const pimPhoneLocale* kind = kinds.FindByUid(number->Uid());
        if (!kind || kind->Type() != pimPhoneLocale::kVoice || number->Number().IsEmpty())
            continue;
        if (number->Default())
            return number;
        if (!first)
            first = number;
    }
    return first;
}

} // namespace

uint32 ContactWin::AddContact(const BMessage& data, bool setCardUid, bool save) {
    const BAutolock windowLock(this);
    auto uid = static_cast<uint32>(std::max(data.FindInt32("uid"), 0));
    bool isNew = false;
    {
        const ContactData lock;
        SharedContactList& contacts = ContactData::data->contacts;
        pimContact* contact = uid != 0 ? contacts.FindByUid(uid, false) : nullptr;
        isNew = !contact;
        if (isNew) {
            uid = uid != 0 ? uid : contacts.NextUid();
            contact = new pimContact(data);
            contact->SetUid(uid);
            contacts.ReserveUid(uid);
            contacts.Insert(contact);
            Table()->AddContact(contact, false, true, true);
            Table()->ClearCurrentEdit(true);
        } else {
            contact->Restore(data);
            RefreshContact(uid);
        }
        MoveLinkedEvents(*contact);
    }
    if (isNew && setCardUid && m_card.Use([&](ZuraruvWindow& card) { card.SetUid(uid); }))
        SetCardRow(uid);
    if (save)
        PostSaveRequest(KIND_CONTACT, uid);
    return uid;
}

void ContactWin::SelectContact(uint32 uid) {
    const BAutolock lock(this);
    FinishCellEdit(*Table());
    const int32 index = Table()->IndexOfUid(static_cast<int32>(uid));
    if (index < 0)
        return Table()->DeselectAll();
    Table()->Select(index);
    Table()->ScrollToSelection();
}

void ContactWin::NewContact() {
    const BAutolock lock(this);
    m_cardStepUid = 0;
    SetCardRow(0);
    ShowContactWindow();
    m_card.Use([](ZuraruvWindow& card) { card.SetDefaults(); });
}

void ContactWin::EditContact(uint32 uid) {
    const BAutolock windowLock(this);
    // A card that shows the contact keeps what it shows, and comes forward.
    bool shown = false;
    m_card.Use([&](ZuraruvWindow& card) {
        shown = card.Uid() == uid && !card.IsHidden();
        if (shown)
            card.Pop();
    });
    if (shown)
        return;

    BMessage archive;
    {
        const ContactData lock;
        const pimContact* contact = ContactData::data->contacts.FindByUid(uid, false);
        if (!contact)
            return;
        SelectContact(uid);
        contact->Archive(archive);
    }
    m_cardStepUid = 0;
    SetCardRow(uid);
    ShowContactWindow();

    BMessage request(MSG_CARD_EDIT);
    request.AddMessage("data", &archive);
    m_card.Use([&](ZuraruvWindow& card) { card.PostEdit(request); });
}

void ContactWin::EditCurrentContact() {
    if (Table()->CountSelected() > 0)
        EditContact(Table()->CurrentSelectionUid());
}

void ContactWin::EditNeighborContact(uint32 uid, int32 direction) {
    if (uid != 0 && m_cardStepUid != 0 && m_cardStepUid != uid)
        return;
    const int32 count = Table()->CountItems();
    int32 index = Table()->IndexOfUid(static_cast<int32>(uid)) + direction;
    if (index < 0)
        index = count - 1;
    else if (index == count)
        index = 0;

    if (const TableListItem* row = Table()->ItemAt(index)) {
        const uint32 neighbor = row->Uid();
        EditContact(neighbor);
        m_cardStepUid = neighbor;
    }
}

void ContactWin::InitContactWindow() {
    m_card.Make(std::cref(m_context), this);
}

void ContactWin::ShowContactWindow() {
    InitContactWindow();
    m_card.Use([](ZuraruvWindow& card) {
        card.UpdateAddresses();
        card.Pop();
    });
}

EditsSettled ContactWin::SettleCardEdits() {
    ZuraruvWindow* card = nullptr;
    {
        const BAutolock lock(this);
        m_card.Use([&](ZuraruvWindow& window) { card = &window; });
    }
    // The card lives as long as the program, and is not held while the user answers.
    return card ? SettleUnappliedEdits(*card) : EditsSettled::kNone;
}

uint32 ContactWin::CardUid() const {
    uint32 uid = 0;
    m_card.Use([&](ZuraruvWindow& card) { uid = card.Uid(); });
    return uid;
}

void ContactWin::SetCardRow(uint32 uid) {
    Table()->SetEditLock(std::exchange(m_cardRowUid, uid), true);
    Table()->SetEditLock(uid, false);
}

void ContactWin::ContactChange(BMessage* message) {
    BMessage data;
    if (message->FindMessage("data", &data) != B_OK)
        return;

    // While this waited in the queue, the card may have been applied again without its uid, or
    // have been given another contact.
    const int32 serial = message->FindInt32("serial");
    if (serial != 0 && serial == m_appliedSerial && data.FindInt32("uid") == 0)
        data.ReplaceInt32("uid", static_cast<int32>(m_appliedUid));
    bool stillOnCard = false;
    m_card.Use([&](ZuraruvWindow& card) { stillOnCard = card.Serial() == serial; });
    m_appliedSerial = serial;
    m_appliedUid = AddContact(data, stillOnCard, true);

    BMessage reply(MSG_CARD_STORED);
    reply.AddInt32("uid", static_cast<int32>(m_appliedUid));
    message->SendReply(&reply);
    m_cardStepUid = 0;
}

void ContactWin::ContactCancel() {
    // Shown again since, it holds another contact, which would be stored as a new one.
    bool shown = false;
    m_card.Use([&](ZuraruvWindow& card) { shown = !card.IsHidden(); });
    if (shown)
        return;
    SetCardRow(0);
    m_card.Use([](ZuraruvWindow& card) { card.SetUid(0); });
    m_cardStepUid = 0;
}

void ContactWin::ContactClear() {
    SetCardRow(0);
    m_card.Use([](ZuraruvWindow& card) { card.SetDefaults(); });
}

void ContactWin::CancelCard() {
    const BAutolock lock(this);
    m_card.Use([](ZuraruvWindow& card) { card.DataFileChanged(); });
    DropQueued(*this, {MSG_CARD_APPLY, MSG_CARD_CANCEL});
    ContactCancel();
}

void ContactWin::CallContact() {
    FinishCellEdit(*Table());
    const auto uid = static_cast<uint32>(Table()->CurrentSelectionUid());
    LibString question;
    {
        const ContactData lock;
        const pimContact* contact = ContactData::data->contacts.FindByUid(uid, false);
        if (!contact)
            return;
        if (const pimPhoneNumber* number = VoiceNumberOf(*contact)) {
            BMessage request(MSG_DIAL_NUMBER);
            request.AddString("number", number->Number().String());
            be_app->PostMessage(&request);
            return;
        }
        question.Formatted(
            "There are no voice telephone number defined for '%s'.  Do you wish to create one?",
            contact->Name().GetFullName().String());
    }
    if ((new BAlert("", question, "Cancel", "Edit…"))->Go() == 1)
        EditContact(uid);
}
