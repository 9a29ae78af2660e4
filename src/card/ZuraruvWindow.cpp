/*
 * Runs the card window: it takes a contact from its owner, shows it in the ZuraruvView form and
 * sends the edited record back. Contacts come in through SetDefaults or an edit message, and both
 * replace m_contact, raise m_serial, fill the form and then take a snapshot in m_appliedContact.
 * Comparing a new snapshot with that one tells whether there are edits to save. The window is
 * hidden rather than closed between contacts, and methods meant for other threads lock it first.
 * Saving, clearing and stepping to another contact are requests to the owner.
 */
#include "card/ZuraruvWindow.h"

#include "card/CardCommands.h"
#include "card/PhoneTable.h"
#include "card/ZuraruvView.h"
#include "card/properties/CustomView.h"
#include "card/properties/PropertiesList.h"
#include "card/tabs/AttachmentsView.h"
#include "card/tabs/NotesView.h"
#include "codes/Codes.h"
#include "model/events/pimEvent.h"
#include "model/records/pimContact.h"
#include "model/settings/formats/SharedDateData.h"
#include "model/settings/formats/SharedPhoneFormatData.h"
#include "model/settings/kinds/SharedAddressLocationData.h"
#include "model/settings/kinds/SharedPhoneLocaleData.h"
#include "model/store/ContactData.h"
#include "platform/app/BApplication.h"
#include "services/dialogs/SwapAddressWin.h"
#include "toolkit/shell/MessageBoxes.h"

#include <algorithm>
#include <cstdio>

namespace {

constexpr BRect kFrame(0, 0, 510, 322);
constexpr float kMaxHeight = 966;
constexpr char kEveryYear[] = "MP12 #0";
/// An Escape that no field of the card took.
constexpr uint32 kEscape = 'cesc';

// Uids travel in messages as int32. The cast restores values above the signed range: 4294967295 is
// sent as -1 and comes back unchanged. A message without the field gives 0.
uint32 UidIn(const BMessage* message) {
    return static_cast<uint32>(message->FindInt32("uid"));
}

// Starts from the general masks and lets the phone kind replace each one separately, so a kind
// with just a number mask keeps the general area code mask. An unknown kind uses both general
// masks.
LibString Reformatted(const WindowContext& context, TelephoneNumber number, uint32 kindUid) {
    const ContactData lock;
    const SharedPhoneLocaleData& settings = context.phoneKinds;
    LibString areaCodeMask = settings.AreaCodeMask();
    LibString numberMask = settings.NumberMask();
    if (const pimPhoneLocale* kind = settings.Kinds().FindByUid(kindUid)) {
        if (!kind->AreaCodeMask().IsEmpty())
            areaCodeMask = kind->AreaCodeMask();
        if (!kind->NumberMask().IsEmpty())
            numberMask = kind->NumberMask();
    }
    // Points into shared settings, so the lock has to last until Reformat has used it. It may be
    // null, in which case an empty area code is passed.
    const pimPhoneRegion* region = context.phoneFormat.Regions().GetCurrent();

    LibString result;
    number.Reformat(region ? region->AreaCode() : LibString(), numberMask, areaCodeMask, result);
    return result;
}

} // namespace

ZuraruvWindow::ZuraruvWindow(const WindowContext& context, BHandler* owner)
    : LibWindow(kFrame, "ZuraruvWin", B_TITLED_WINDOW_LOOK, B_NORMAL_WINDOW_FEEL,
                B_NOT_CLOSABLE | B_NOT_ZOOMABLE | B_NOT_RESIZABLE),
      m_context(context), m_owner(nullptr, owner->Looper()),
      m_form(new ZuraruvView(context, Bounds())) {
    SetTitle("Contact");
    AddChild(m_form);
    SetDefaultButton(m_form->OkButton());
    // A command of its own rather than MSG_CARD_CANCEL, because Escape asks about unsaved edits
    // and the Cancel button does not.
    SetEscapeMessage(new BMessage(kEscape));
    // Both width limits are 510, so only the height can vary, from 322 to 966.
    SetSizeLimits(kFrame.Width(), kFrame.Width(), kFrame.Height(), kMaxHeight);
    SetSubscribed(true);
    TakeSettings();
}

ZuraruvWindow::~ZuraruvWindow() {
    SetSubscribed(false);
    // The swap window was given a pointer to this window, so it must not outlive it.
    m_swapWindow.Use([](SwapAddressWin& window) { window.Quit(); });
}

void ZuraruvWindow::MessageReceived(BMessage* message) {
    // Commands in this range belong to the form and never reach the switch, so a code handled
    // below has to lie outside it.
    if (message->what >= kFirstFormCommand && message->what <= kLastFormCommand) {
        m_form->MessageReceived(message);
        return;
    }
    switch (message->what) {
    case MSG_CARD_STORED:
        // The owner has called `SetUid` already.
        fputs("ZuraruvWindow: update uid\n", stderr);
        break;
    case MSG_CARD_OK:
        Apply();
        Cancel();
        break;
    case MSG_CARD_APPLY:
        Apply();
        break;
    case MSG_CARD_CANCEL:
        Cancel();
        break;
    case kEscape:
        CancelAfterAsking();
        break;
    case MSG_CARD_CLEAR:
        Clear();
        break;
    case MSG_CARD_EDIT:
        Edit(message);
        break;
    case MSG_CARD_PREVIOUS:
        EditContact(-1);
        break;
    case MSG_CARD_NEXT:
        EditContact(1);
        break;
    case MSG_ADDRESS_SWAP:
        SwapAddresses();
        break;
    case MSG_SWAP_ADDRESSES:
        SwapAddresses(message);
        break;
    case MSG_ADDRESS_FILL_FROM:
        m_form->FillAddressFrom();
        break;
    case MSG_ADDRESS_FILL_CONTACT:
        m_form->FillAddressFromContact(message);
        break;
    case MSG_ADDRESS_MAKE_DEFAULT:
        m_form->SetAddressDefault();
        break;
    case MSG_ATTACH_CONTACTS:
        m_form->Attachments().AddContacts(message);
        break;
    case MSG_SAVE_RECORDS:
        m_form->Attachments().AddEvent(UidIn(message), nullptr);
        break;
    case MSG_NOTES_FOCUS:
        NotesFocusChange(message->FindBool("focus"));
        break;
    case MSG_PROPERTY_CHANGED:
        m_form->Properties().ChangeProperty(message);
        break;
    case MSG_PROPERTY_ADD_EVENT:
        AddPropertyEvent(message);
        break;
    case MSG_EVENT_STORED:
        EventSaveReply(message);
        break;
    case MSG_TABLE_CELL_EDITED:
        TableEdit(message);
        break;
    default:
        if (!SettingsChanged(message))
            LibWindow::MessageReceived(message);
    }
}

// Needs a contact, so SetDefaults or Edit must have run before. The lock lets other threads call
// this, and it nests when the window's own thread already holds it.
uint32 ZuraruvWindow::Uid() {
    const BAutolock lock(this);
    return m_contact->Uid();
}

// The contact and the attachments each keep the uid, and both have to change together.
void ZuraruvWindow::SetUid(uint32 uid) {
    const BAutolock lock(this);
    m_contact->SetUid(uid);
    m_form->Attachments().SetOwnerUid(uid);
}

// Changes with each contact put into the window. Apply sends it along with the record, so an
// answer can be matched to the contact it was meant for.
int32 ZuraruvWindow::Serial() {
    const BAutolock lock(this);
    return m_serial;
}

void ZuraruvWindow::SetDefaults() {
    const BAutolock lock(this);
    // The new record must be in place before SetUid writes to it. Uid 0 marks a contact that has
    // not been stored.
    m_contact = std::make_unique<pimContact>();
    ++m_serial;
    SetUid(0);
    m_form->SetDefaults();
    // The window is only hidden between contacts, and would keep the focus where one ended.
    m_form->FocusFirstName();
    // Taken last, once the form is filled, or the defaults themselves would count as edits.
    m_appliedContact = ShownContact();
}

// Counts the request before posting it, while the window is locked, so that HasUnappliedEdits
// knows a new contact is on its way.
void ZuraruvWindow::PostEdit(const BMessage& request) {
    const BAutolock lock(this);
    ++m_editsToCome;
    PostMessage(&request);
}

void ZuraruvWindow::Edit(const BMessage* request) {
    // Lowered even when the message turns out to have no contact, or the count would never return
    // to 0. The floor covers edit messages that did not come through PostEdit.
    m_editsToCome = std::max(m_editsToCome - 1, 0);
    BMessage archive;
    if (request->FindMessage("data", &archive) != B_OK)
        return;
    m_contact = std::make_unique<pimContact>(archive);
    ++m_serial;
    SetUid(m_contact->Uid());
    m_form->SetTo(*m_contact);
    m_appliedContact = ShownContact();
}

// Updates m_contact from the form and sends it to the owner. The form shows the same moment that
// the record gets, and the creation moment is set only while the uid is 0.
void ZuraruvWindow::Apply() {
    m_form->SetFrom(*m_contact);
    const LibDateTime now;
    m_contact->SetLastModified(now);
    m_form->SetLastModified(now);
    if (m_contact->Uid() == 0) {
        m_contact->SetCreated(now);
        m_form->SetCreation(now);
    }

    BMessage archive;
    m_contact->Archive(archive);
    BMessage request(MSG_CARD_APPLY);
    request.AddMessage("data", &archive);
    request.AddInt32("serial", m_serial);
    // Names this window as the target for replies.
    m_owner.SendMessage(&request, this);
    m_appliedContact = ShownContact();
}

// Archives m_contact and reads it back to get a separate record, then lays the form over that, so
// m_contact stays untouched. The uid is zeroed because the owner may assign one after a save: a
// change from 0 to 41 must not look like an edit.
std::string ZuraruvWindow::ShownContact() {
    BMessage loaded;
    m_contact->Archive(loaded);
    pimContact shown(loaded);
    m_form->SetFrom(shown);
    shown.SetUid(0);
    return shown.FlattenedWithoutMoments();
}

bool ZuraruvWindow::HasUnappliedEdits(LibString& question) {
    const BAutolock lock(this);
    // A hidden window has nothing to ask about, and a pending edit is about to replace the
    // contact. The snapshot, the costly test, comes last and is skipped when either of the others
    // holds.
    if (IsHidden() || m_editsToCome > 0 || ShownContact() == m_appliedContact)
        return false;
    Activate();
    const LibString name = m_form->GetProperName();
    if (name.IsEmpty())
        question = "Do you wish to save the changes to the contact?";
    else
        question.Formatted("Do you wish to save the changes to '%s'?", name.String());
    return true;
}

// The result says that the record was sent; it does not wait for the owner to store it.
bool ZuraruvWindow::ApplyEdits() {
    const BAutolock lock(this);
    Apply();
    return true;
}

// Hides the window and keeps the contact loaded. After OK the owner gets the record before this
// message, since Apply runs first.
void ZuraruvWindow::Cancel() {
    const BAutolock lock(this);
    m_swapWindow.Use([](SwapAddressWin& window) { window.Hide(); });
    Hide();
    m_owner.SendMessage(MSG_CARD_CANCEL);
    m_form->CloseFinder();
}

// As quitting does, Escape asks before it lets typed changes go.
void ZuraruvWindow::CancelAfterAsking() {
    if (SettleUnappliedEdits(*this) != EditsSettled::kKept)
        Cancel();
}

void ZuraruvWindow::Clear() {
    m_owner.SendMessage(MSG_CARD_CLEAR);
}

// A direction of -1 asks for the previous contact and 1 for the next. The form stays as it is
// until the owner sends an edit message.
void ZuraruvWindow::EditContact(int32 direction) {
    BMessage request(MSG_STEP_CONTACT);
    request.AddInt32("uid", static_cast<int32>(m_contact->Uid()));
    request.AddInt32("dir", direction);
    m_owner.SendMessage(&request);
}

// While the notes have the focus there is no default button, so Enter starts a new line instead of
// pressing OK.
void ZuraruvWindow::NotesFocusChange(bool focus) {
    SetDefaultButton(focus ? nullptr : m_form->OkButton());
}

void ZuraruvWindow::TableEdit(const BMessage* message) {
    // Other tables and columns report edits with the same message, so both names are checked
    // before the phone number is reformatted.
    PhoneTable& table = m_form->Phones();
    if (LibString(message->FindString("name")) != table.Name() ||
        LibString(message->FindString("column")) != PhoneTable::kNumberColumn)
        return;
    if (TableListItem* row = table.EditedRow(*message)) {
        row->SetString(
            PhoneTable::kNumberColumn,
            Reformatted(m_context, row->CellAt(PhoneTable::kNumberColumn).Text(), UidIn(message)));
        table.InvalidateItem(table.IndexOf(row));
    }
}

void ZuraruvWindow::SwapAddresses() {
    // Brings the address on screen up to date first, as the swap works on the stored addresses.
    m_form->SetCurrentAddress();
    m_form->SetCurrentAddressMenu();

    const pimAddressLocationList locations = ZuraruvView::CopyOfLocations(m_context.addressKinds);
    if (locations.Size() < 2) {
        LibInfoNoWait("At least two addresses are required to swap between.");
        return;
    }
    const auto make = [this] {
        auto* window = new SwapAddressWin(this);
        window->SetPosition(kCenter);
        return window;
    };
    m_swapWindow.UseOrMake(make, [&](SwapAddressWin& window) {
        // The window is reused, so entries from an earlier use are removed first. They are added
        // in list order because the answer names its choices by position in that list.
        window.ClearAddresses();
        for (const pimAddressLocation* location : locations)
            window.AddAddress(location->Name(), location->Uid() == m_form->CurrentLocation());
        window.SwapSelected();
        window.Pop();
    });
}

void ZuraruvWindow::SwapAddresses(const BMessage* choice) {
    pimAddressLocationList locations = ZuraruvView::CopyOfLocations(m_context.addressKinds);
    // The message holds positions, not uids. The pointers refer to the local copy, which lasts
    // until the swap is done.
    const pimAddressLocation* from = locations.Get(choice->FindInt32("from"));
    const pimAddressLocation* to = locations.Get(choice->FindInt32("to"));
    if (from && to)
        m_form->SwapAddresses(from->Uid(), to->Uid());
    else
        fputs("ZuraruvWindow::SwapAddresses: Error obtaining uid's\n", stderr);
}

void ZuraruvWindow::AddPropertyEvent(const BMessage* property) {
    pimEvent event;
    // With the name Ann Lee and the label Birthday the title becomes "Ann Lee's Birthday"; without
    // a name it is just the label.
    LibString title = m_form->GetProperName();
    if (!title.IsEmpty())
        title += "'s ";
    title += LibString(property->FindString("label"));
    event.SetTitle(title);
    {
        const ContactData lock;
        event.SetDate(m_context.date.GetDate(LibString(property->FindString("value"))), 0);
    }
    // Reads the start date back, so it has to follow SetDate.
    event.SetRepeatStart(event.StartDate());
    event.SetType(kEventSpecial);
    event.SetRepeatCycle(kEveryYear);
    // A contact that is not stored has no uid to refer to, so its event gets no attendee.
    if (m_contact->Uid() != 0) {
        pimAttendee* attendee = event.Attendees().Create();
        attendee->SetContact(m_contact->Uid());
        attendee->SetRole(pimAttendee::kOwner);
        attendee->SetStatus(pimAttendee::kInvited);
    }

    BMessage archive;
    event.Archive(archive);
    BMessage request(MSG_EVENT_APPLIED);
    request.AddMessage("events", &archive);
    // The application handles the request and is given this window for its reply.
    be_app->PostMessage(&request, be_app, this);
}

// Stores the event's uid in the selected property row; without a selection the reply has no
// effect.
void ZuraruvWindow::EventSaveReply(const BMessage* reply) {
    if (PropertyListItem* row = m_form->Properties().List()->SelectedRow())
        row->SetAuid(reply->FindInt32("uid"));
}
