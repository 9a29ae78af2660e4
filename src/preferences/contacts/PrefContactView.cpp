/*
 * Edits the access, country, address kind and owning contact that new contacts start from. The
 * menus hold their own choices until SetFrom reads them, while the owner lives in m_owner, with
 * the label showing only its name. The owner is picked elsewhere: ChooseOwner posts a request to
 * the application, and the answer comes back through MessageReceived to OwnerChosen. When the
 * address or country settings are saved, PanelSaved rebuilds the matching menu and keeps its
 * choice.
 */
#include "preferences/contacts/PrefContactView.h"

#include "model/Commands.h"
#include "model/settings/kinds/SharedAddressLocationData.h"
#include "model/settings/lists/ListSettings.h"
#include "model/settings/recordlists/SharedContactList.h"
#include "platform/app/BApplication.h"
#include "platform/interface/BWindow.h"
#include "preferences/AccessMenu.h"
#include "toolkit/shell/LibLayout.h"
#include "toolkit/shell/ShellCommands.h"
#include "toolkit/widgets/buttons/LibPictureButton.h"
#include "toolkit/widgets/labels/LibStringView.h"

#include <utility>

namespace {

constexpr uint32 kAccessChosen = 'pcac';
constexpr uint32 kCountryChosen = 'pccc';
constexpr uint32 kAddressChosen = 'pcsc';
constexpr uint32 kChooseOwner = 'psct';

constexpr float kLeft = 10;
constexpr float kDivider = 108;

} // namespace

PrefContactView::PrefContactView(const WindowContext& context, const char* key, const char* label)
    : SettingsPanel(context, context.contactDefaults, key, label) {
    m_access = Adopt(new AccessMenu({kLeft, 15}, kDivider, 100, kAccessChosen));
    m_country = Adopt(new LibMenuButton({kLeft, m_access->Frame().bottom + 1}, "country", "Country",
                                        kDivider, 180));
    m_address = Adopt(new LibMenuButton({kLeft, m_country->Frame().bottom + 1}, "address",
                                        "Address", kDivider, 180));
    // As large as the owner's label below.
    for (auto* menu : std::initializer_list<LibMenuButton*>{m_access, m_country, m_address})
        menu->SetLabelFont(be_bold_font);

    const float top = m_address->Frame().bottom;
    Adopt(new BStringView(LibRect(kLeft, top + 8, 105, 15), "label", "Owning Contact :"))
        ->SetFont(be_bold_font);
    auto* button = Adopt(new LibPictureButton({kLeft + kDivider, top + 3}, 24, 24, "contact_btn",
                                              "QF:PEOPLE_GREEN_IMAGE", kChooseOwner));
    button->AddTip(MSG_SHOW_TIP, "Select a contact");
    m_ownerName = Adopt(new LibStringView(LibRect(button->Frame().right + 5, top + 8, 152, 15),
                                          "contact_name", ""));
}

void PrefContactView::MessageReceived(BMessage* message) {
    switch (message->what) {
    // A menu choice needs no copying here, since SetFrom reads the menus themselves. The panel
    // only has to be marked as changed.
    case kAccessChosen:
    case kCountryChosen:
    case kAddressChosen:
        return Dirty(true);
    case kChooseOwner:
        return ChooseOwner();
    case MSG_QUICK_FIND_APPLY:
        return OwnerChosen(*message);
    }
}

void PrefContactView::PanelSaved(const char* key) {
    if (Concerns(key, "address"))
        BuildAddressMenu();
    if (Concerns(key, "country"))
        BuildCountryMenu();
}

void PrefContactView::SetDefault() {
    m_access->SetAccess(kAccessPublic);
    m_country->SetText("United States");
    m_address->SetItem(0);
}

void PrefContactView::SetTo(SharedContactData& settings) {
    // Both builders put back the text that was marked before, so the stored names are set after
    // them and have the last word.
    BuildAddressMenu();
    BuildCountryMenu();
    const pimContactDefaults& defaults = settings.Defaults();
    m_access->SetAccess(defaults.Access());
    MarkCountry(defaults.Country());
    m_address->SetText(defaults.AddressKind());
    SetOwner(defaults.Owner());
}

void PrefContactView::SetFrom(SharedContactData& settings) {
    pimContactDefaults& defaults = settings.Defaults();
    defaults.SetAccess(m_access->Access());
    defaults.SetCountry(m_country->Text());
    defaults.SetAddressKind(m_address->Text());
    // This is the uid last given to SetOwner, even if the label shows "None" for it.
    defaults.SetOwner(m_owner);
}

void PrefContactView::BuildAddressMenu() {
    // The text is copied before Clear removes the items, and set again once the new ones are in. A
    // marked "Work" is thus still the choice after the list has changed around it.
    const LibString marked = m_address->Text();
    m_address->Clear();
    const ContactData lock;
    for (const pimAddressLocation* kind : Context().addressKinds.Kinds())
        m_address->AddItem(kind->Name(), new BMessage(kAddressChosen));
    m_address->SetText(marked);
}

void PrefContactView::BuildCountryMenu() {
    const LibString marked = m_country->Text();
    const ContactData lock;
    Context().countries.Build(m_country, kCountryChosen);
    // The text may have been empty, which MarkCountry turns into no mark at all.
    MarkCountry(marked);
}

// Cards store the default country as an address, so none may be chosen on the user's behalf.
void PrefContactView::MarkCountry(const LibString& name) {
    if (name.IsEmpty())
        m_country->MenuField()->SetMarked(m_country->Text(), false);
    else
        m_country->SetText(name);
}

// Uid 0 stands for no owner and skips the lookup. A uid whose contact is not found or is deleted
// also shows "None", but m_owner keeps it, so saving the panel does not lose the reference.
void PrefContactView::SetOwner(uint32 uid) {
    m_owner = uid;
    // Lives to the end of the function, because the contact found below is still read when its
    // name is shown.
    const ContactData lock;
    const pimContact* owner = uid != 0 ? std::as_const(Context().contacts).FindByUid(uid) : nullptr;
    if (owner && !owner->IsDeleted())
        m_ownerName->SetTruncatedText(owner->Name().GetFullName(), B_TRUNCATE_MIDDLE);
    else
        m_ownerName->SetText("None");
}

// Returns at once. The choice arrives later as MSG_QUICK_FIND_APPLY.
void PrefContactView::ChooseOwner() const {
    BMessage request(MSG_QUICK_CONTACT_FIND);
    request.AddString("label", "Set");
    request.AddBool("single", true);
    PostToFinder(request);
}

// An answer without a uid leaves the owner and the changed state alone, but the finder is told to
// close either way. The message carries the uid as a signed number, so the cast restores large
// ones: -1 becomes 4294967295.
void PrefContactView::OwnerChosen(const BMessage& message) {
    if (message.HasInt32("uid")) {
        SetOwner(static_cast<uint32>(message.FindInt32("uid")));
        Dirty(true);
    }
    PostToFinder(BMessage(MSG_QUICK_CONTACT_CLOSE));
}

// Takes the message by value, as it adds a field of its own. The pointer travels without its type,
// so it is cast to BLooper* first, and whoever reads it must take it as exactly that. PostMessage
// copies the message, so the local one may go.
void PrefContactView::PostToFinder(BMessage request) const {
    request.AddPointer("return", static_cast<BLooper*>(Window()));
    be_app->PostMessage(&request);
}
