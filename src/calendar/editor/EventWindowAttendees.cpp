/*
 * Keeps the attendee table of the event window, one row for each attendee whose contact can be
 * found. LoadAttendees fills it from the loaded event, and AddContacts adds what the finder or a
 * drop delivers. A row carries the contact's uid, by which duplicates and change notices are
 * matched, and a row made from the loaded event also points to its attendee in m_loaded.
 * ApplyAttendees turns the rows back into the attendees of an event. Contacts are looked up under
 * the store lock.
 */
#include "calendar/editor/EventWindow.h"

#include "calendar/editor/EventWindowCommands.h"
#include "codes/Codes.h"
#include "model/Commands.h"
#include "model/settings/recordlists/SharedContactList.h"
#include "model/store/ContactData.h"
#include "platform/app/BApplication.h"
#include "platform/interface/controls/BBox.h"
#include "toolkit/shell/ShellCommands.h"
#include "toolkit/table/TableBoolColumn.h"
#include "toolkit/table/TableListItem.h"
#include "toolkit/table/TableListView.h"
#include "toolkit/widgets/buttons/LibPictureButton.h"
#include "toolkit/widgets/lists/LibScrollView.h"

namespace {

// These names are the keys by which the columns are made and the cells written and read, so the
// three uses must agree.
constexpr char kNameColumn[] = "contacts";
constexpr char kRoleColumn[] = "arole";
constexpr char kStatusColumn[] = "astatus";
constexpr char kRsvpColumn[] = "rsvp";

constexpr uint32 kReadOnly = TABLE_COLUMN_NOT_EDITABLE | TABLE_COLUMN_SORTABLE;
constexpr float kMinimumColumnWidth = 20;
constexpr float kMinimumRowHeight = 10;
constexpr int32 kButtonSize = 24;
constexpr float kButtonGap = 3;

constexpr struct {
    const char* name;
    const char* label;
    float width;
    uint32 flags;
} kTextColumns[] = {
    {kNameColumn, "Contact", 125, kReadOnly | TABLE_COLUMN_NOT_HIDEABLE},
    {kRoleColumn, "Role", 110, kReadOnly | TABLE_COLUMN_FIXED_WIDTH},
    {kStatusColumn, "Status", 66, kReadOnly | TABLE_COLUMN_NOT_HIDEABLE | TABLE_COLUMN_FIXED_WIDTH},
};

LibPictureButton* AddButton(BBox* box, BPoint place, const char* name, const char* image,
                            const char* tip, uint32 command) {
    auto* button = new LibPictureButton(place, kButtonSize, kButtonSize, name, image, command);
    button->AddTip(MSG_SHOW_TIP, tip);
    box->AddChild(button);
    return button;
}

/// The caller holds the store lock.
const pimContact* FindContact(SharedContactList& contacts, uint32 uid) {
    return contacts.FindByUid(uid);
}

} // namespace

void EventWindow::AddAttendeeControls(BBox* box) {
    BRect frame = box->Bounds().InsetByCopy(7, 7);
    frame.top += 10;
    frame.right -= 40;
    frame.bottom -= 15;
    LibScrollView* container = nullptr;
    // The list creates its scroll view and returns it through `container`; that view, not the
    // list, is what goes into the box.
    m_attendees = new TableListView(frame, &container, "contacts_list", B_FOLLOW_ALL_SIDES);
    m_attendees->SetFontSize(10);
    m_attendees->SetSelectionMessage(new BMessage(MSG_ATTENDEE_SELECTED));
    // Makes the table ask IsAllowed about what is dragged onto it.
    m_attendees->SetDropHandler(this);
    for (const auto& [name, label, width, flags] : kTextColumns)
        m_attendees->AddColumn(new TableColumn(name, label, width, flags, kMinimumColumnWidth));
    m_attendees->AddColumn(new TableBoolColumn(kRsvpColumn, "RSVP", 47,
                                               kReadOnly | TABLE_COLUMN_FIXED_WIDTH,
                                               kMinimumColumnWidth, TABLE_MARK_CROSS));
    box->AddChild(container);

    // The buttons stand in the strip kept free at the right of the list, 27 apart: at 0, 27 and 54
    // below its top.
    const BPoint first = container->Frame().RightTop() + BPoint(kButtonGap, 0);
    const BPoint step(0, kButtonSize + kButtonGap);
    AddButton(box, first, "add_contact_button", "QF:ADD_IMAGE", "Add contact", MSG_ATTENDEE_ADD);
    m_removeAttendee = AddButton(box, first + step, "remove_button", "QF:REMOVE_IMAGE",
                                 "Remove selected contact", MSG_ATTENDEE_REMOVE);
    m_attendeeInfo = AddButton(box, first + step + step, "info_btn", "QF:INFO_IMAGE",
                               "Display information of contact", MSG_ATTENDEE_INFO);
    // No row is selected yet, so this starts the remove and info buttons disabled.
    ContactSelected();
}

// Edit has just replaced m_loaded, so the old rows and their pointers must go before anything
// reads them.
void EventWindow::LoadAttendees() {
    m_attendees->DeleteAllItems();
    for (pimAttendee* attendee : m_loaded.Attendees()) {
        // The pointer marks the row as loaded, and ApplyAttendees copies the attendee it leads to.
        if (TableListItem* row = AddContact(*attendee))
            row->SetUserData(attendee);
    }
    ContactSelected();
}

// `event` must be a copy and not m_loaded itself: its list is cleared first, while the rows still
// point to the attendees of m_loaded.
void EventWindow::ApplyAttendees(pimEvent& event) const {
    pimAttendeeList& attendees = event.Attendees();
    attendees.Clear();
    for (int32 index = 0; const TableListItem* row = m_attendees->ItemAt(index); ++index) {
        // Not every loaded role and status has a name that would lead back to it.
        if (const auto* loaded = static_cast<const pimAttendee*>(row->UserData())) {
            attendees.Insert(new pimAttendee(*loaded));
            continue;
        }
        // A row added since the load has no attendee behind it, so one is made from the texts in
        // its cells.
        attendees.Add(static_cast<uint32>(row->Uid()), row->CellAt(kRoleColumn).FindString(),
                      row->CellAt(kStatusColumn).FindString(), row->CellAt(kRsvpColumn).FindBool());
    }
}

// Reads "uid" entries until an index has none. A uid that is already listed is skipped, as is one
// repeated within the message, since its first row is found by then.
void EventWindow::AddContacts(const BMessage& message) {
    pimAttendee attendee;
    const ContactData lock;
    for (int32 index = 0, uid = 0; message.FindInt32("uid", index, &uid) == B_OK; ++index) {
        if (m_attendees->ItemAtUid(uid))
            continue;
        // One attendee serves for all the new rows; its role, status and reply flag stay at their
        // defaults.
        attendee.SetContact(static_cast<uint32>(uid));
        AddContact(attendee);
    }
}

// The row takes the contact's uid as its own, which ItemAtUid relies on. AddContacts calls this
// with the store lock already held, so that lock has to allow nesting.
TableListItem* EventWindow::AddContact(const pimAttendee& attendee) {
    const ContactData lock;
    const pimContact* contact = FindContact(m_context.contacts, attendee.Contact());
    if (!contact || contact->IsDeleted())
        return nullptr;

    auto* row = new TableListItem(static_cast<int32>(attendee.Contact()), m_attendees, 0, false,
                                  false, kMinimumRowHeight);
    row->SetString(kNameColumn, contact->Name().GetFullName());
    row->SetString(kRoleColumn, attendee.RoleName());
    row->SetString(kStatusColumn, attendee.StatusName());
    row->SetBool(kRsvpColumn, attendee.Rsvp());
    m_attendees->AddItem(row);
    return row;
}

void EventWindow::AddContact() {
    BMessage request(MSG_QUICK_CONTACT_FIND);
    request.AddString("label", "Add");
    PostToFinder(request);
}

// Takes the message by value, so the caller's own stays unchanged and Cancel can pass a bare
// command.
void EventWindow::PostToFinder(BMessage request) {
    // The window has several base classes and the pointer travels untyped, so it is fixed here as
    // a BLooper, the type that the receiver must read it back as.
    request.AddPointer("return", static_cast<BLooper*>(this));
    be_app->PostMessage(&request);
}

void EventWindow::RemoveContact() {
    m_attendees->RemoveCurrentSelection();
    // The selected row is gone, so the buttons must be brought up to date.
    ContactSelected();
}

void EventWindow::ContactSelected() {
    const bool selected = m_attendees->CurrentSelection() >= 0;
    m_removeAttendee->SetEnabled(selected);
    m_attendeeInfo->SetEnabled(selected);
}

void EventWindow::InfoContact() {
    if (m_attendees->CurrentSelection() < 0)
        return;
    BMessage request(MSG_SHOW_CONTACT_INFO);
    request.AddInt32("uid", m_attendees->CurrentSelectionUid());
    // Given in screen coordinates, since the receiver does not know this window's own.
    request.AddPoint("location",
                     m_attendeeInfo->ConvertToScreen(m_attendeeInfo->Bounds().RightTop()));
    be_app->PostMessage(&request);
}

// Refreshes the name in the rows of changed contacts. A contact that is not listed is passed over,
// and one that can no longer be found leaves its row as it is.
void EventWindow::ContactsChanged(const BMessage& notification) {
    ForEachNotifiedUid(notification, [this](uint32 uid) {
        TableListItem* row = m_attendees->ItemAtUid(static_cast<int32>(uid));
        if (!row)
            return;
        const ContactData lock;
        if (const pimContact* contact =
                FindContact(m_context.contacts, static_cast<uint32>(row->Uid()))) {
            row->SetString(kNameColumn, contact->Name().GetFullName());
            m_attendees->InvalidateItem(m_attendees->IndexOf(row));
        }
    });
}

// Answers whether a dragged contact may land here, refusing one already listed. A message with a
// drop point is the drop itself, so the contact is added before the answer is given.
bool EventWindow::IsAllowed(const BMessage* message) {
    if (message->what != KIND_CONTACT || m_attendees->ItemAtUid(message->FindInt32("uid")))
        return false;
    if (message->HasPoint("_drop_point_"))
        AddContacts(*message);
    return true;
}
