#include "card/ZuraruvView.h"

#include "card/CardCommands.h"
#include "model/settings/defaults/SharedContactData.h"
#include "model/settings/kinds/SharedAddressLocationData.h"
#include "model/settings/recordlists/SharedContactList.h"
#include "model/store/ContactData.h"
#include "parts/KindLabel.h"
#include "platform/app/BApplication.h"
#include "platform/interface/BWindow.h"
#include "toolkit/entry/LibEditEntry.h"
#include "toolkit/shell/MessageBoxes.h"
#include "toolkit/widgets/labels/LibStringView.h"
#include "toolkit/widgets/menus/LibMenuField.h"
#include "toolkit/widgets/menus/qMenuItem.h"

#include <cstdio>

namespace {

constexpr struct {
    const char* label;
    uint32 command;
} kAddressCommands[] = {
    {"Edit…", MSG_ADDRESS_EDIT},
    {"Display Map…", MSG_ADDRESS_MAP},
    {"Swap…", MSG_ADDRESS_SWAP},
    {"Fill From…", MSG_ADDRESS_FILL_FROM},
    {"Make Default", MSG_ADDRESS_MAKE_DEFAULT},
};

/// 0 for a command. Two locations may have the same name, so labels cannot tell them apart.
uint32 LocationOf(const BMenuItem* item) {
    return item && item->Message() ? static_cast<uint32>(item->Message()->FindInt32("uid")) : 0;
}

/// Which address of its location an item shows: 0 for the first.
int32 IndexOf(const BMenuItem* item) {
    return item && item->Message() ? item->Message()->FindInt32("nth") : 0;
}

/// The location that the card shows for a new contact; empty when the user chose none.
LibString NewContactsLocation(const SharedContactData& defaults) {
    const ContactData lock;
    return defaults.Defaults().AddressKind();
}

/// A view's hiding counts, so the label is hidden only once however often it is asked.
void SetShown(BView* view, bool shown) {
    if (shown)
        view->Show();
    else if (!view->IsHidden(view))
        view->Hide();
}

} // namespace

pimAddressLocationList ZuraruvView::CopyOfLocations(const SharedAddressLocationData& kinds) {
    const ContactData lock;
    return kinds.Kinds();
}

void ZuraruvView::UpdateAddresses(bool showDefault) {
    const pimAddressLocationList locations = CopyOfLocations(m_context.addressKinds);
    m_locationMenu->Clear();
    for (const pimAddressLocation* location : locations) {
        auto* message = new BMessage(MSG_ADDRESS_LOCATION);
        message->AddInt32("uid", static_cast<int32>(location->Uid()));
        m_locationMenu->Add(location->Name(), message);

        const bool isDefault = location->Uid() == m_addresses.DefaultUid();
        SetLastBitmap(isDefault);
        if (isDefault && showDefault) {
            m_currentLocation = location->Uid();
            m_currentIndex = 0;
        }
        // Each further address of the location gets an entry of its own, so none is out of sight.
        for (int32 index = 1; index < m_addresses.CountOfKind(location->Uid()); ++index) {
            auto* further = new BMessage(MSG_ADDRESS_LOCATION);
            further->AddInt32("uid", static_cast<int32>(location->Uid()));
            further->AddInt32("nth", index);
            m_locationMenu->Add(KindLabel(location->Name(), index), further);
            SetLastBitmap(false);
        }
    }
    m_locationMenu->AddSeparatorItem();
    for (const auto& [label, command] : kAddressCommands)
        m_locationMenu->Add(label, new BMessage(command));

    if (const pimAddressLocation* current = locations.FindByUid(m_currentLocation)) {
        if (!m_addresses.NthOfKind(m_currentLocation, m_currentIndex))
            m_currentIndex = 0;
        MarkLocation(m_currentLocation, m_currentIndex);
        ShowFieldsOf(*current);
        return;
    }
    // The entries must not go on showing the address of a location that is gone.
    if (!showDefault && m_addresses.FindByUid(m_currentLocation))
        SetCurrentAddress();
    MarkLocation(locations.DefaultUid());
    ChangeAddress();
}

void ZuraruvView::SetLastBitmap(bool isDefault) {
    static_cast<qMenuItem*>(m_locationMenu->ItemAt(m_locationMenu->CountItems() - 1))
        ->SetBitmap(isDefault ? "QF:ITEM_DEFAULT_IMAGE" : "QF:ITEM_NON_DEFAULT_IMAGE");
}

bool ZuraruvView::MarkLocation(uint32 uid, int32 nth) {
    for (int32 index = 0; uid != 0 && index < m_locationMenu->CountItems(); ++index) {
        const BMenuItem* item = m_locationMenu->ItemAt(index);
        if (LocationOf(item) == uid && IndexOf(item) == nth) {
            m_locationMenu->SetItem(index);
            return true;
        }
    }
    return false;
}

void ZuraruvView::SetCurrentAddressMenu() {
    if (!MarkLocation(m_currentLocation, m_currentIndex))
        fputs("Context not found\n", stderr);
}

void ZuraruvView::LocationChosen() {
    SetCurrentAddress();
    ChangeAddress();
}

void ZuraruvView::ChangeAddress() {
    const pimAddressLocationList locations = CopyOfLocations(m_context.addressKinds);
    const BMenuItem* marked = m_locationMenu->ItemAt(m_locationMenu->CurrentSelection());
    const pimAddressLocation* location = locations.FindByUid(LocationOf(marked));
    m_currentIndex = location ? IndexOf(marked) : 0;
    if (!location && !locations.IsEmpty())
        location = *locations.begin();
    if (location) {
        m_currentLocation = location->Uid();
        MarkLocation(m_currentLocation, m_currentIndex);
    }
    DisplayAddress();
    if (location)
        ShowFieldsOf(*location);
}

// An empty location that the card showed before tells nothing of this contact.
void ZuraruvView::ShowFirstAddress() {
    const pimAddressLocationList locations = CopyOfLocations(m_context.addressKinds);
    const auto isShown = [&](const pimAddress* address) {
        return address && address->IsFilled() && locations.FindByUid(address->Uid());
    };
    const pimAddress* first = m_addresses.ShownOfKind(m_addresses.DefaultUid());
    for (const pimAddress* address : m_addresses) {
        if (isShown(first))
            break;
        first = address;
    }
    if (isShown(first)) {
        int32 nth = 0;
        while (m_addresses.NthOfKind(first->Uid(), nth) != first)
            ++nth;
        MarkLocation(first->Uid(), nth);
    } else if (!locations.FindByUid(m_addresses.DefaultUid()) &&
               !locations.Find(NewContactsLocation(m_context.contactDefaults))) {
        // Without an address, a contact opens where a new one would.
        MarkLocation(locations.DefaultUid());
    }
    ChangeAddress();
}

// A location that shows no company or second street still shows one that its address holds, so
// that nothing that was read or typed is out of sight. A hidden entry still holds its text, so
// the address keeps it.
void ZuraruvView::ShowFieldsOf(const pimAddressLocation& location) {
    const bool showsCompany = location.ShowCompany() || *m_company->Text() != '\0';
    SetShown(m_companyLabel, showsCompany);
    SetShown(m_company, showsCompany);
    SetShown(m_street2, location.Show2ndAddress() || *m_street2->Text() != '\0');
}

void ZuraruvView::DisplayAddress() {
    pimAddress blank;
    blank.SetCountry(m_defaultCountry);
    const pimAddress* address = m_addresses.NthOfKind(m_currentLocation, m_currentIndex);
    ShowAddress(address ? *address : blank);
}

void ZuraruvView::ShowAddress(const pimAddress& address) {
    m_company->SetText(address.Company());
    m_street1->SetText(address.Street1());
    m_street2->SetText(address.Street2());
    m_city->SetText(address.City());
    m_state->SetText(address.State());
    m_zip->SetText(address.PostalCode());
    m_country->SetText(address.Country());
    // What another contact's address brings must not go unseen either.
    if (*m_company->Text() != '\0') {
        SetShown(m_companyLabel, true);
        SetShown(m_company, true);
    }
    if (*m_street2->Text() != '\0')
        SetShown(m_street2, true);
}

void ZuraruvView::SetCurrentAddress() {
    if (m_currentLocation == 0)
        return;
    pimAddress* shown = m_addresses.NthOfKind(m_currentLocation, m_currentIndex);
    // Only the first of a kind is ever made here; a further one that has gone is not written over
    // the first.
    if (!shown && m_currentIndex > 0)
        return;
    pimAddress& address = shown ? *shown : *m_addresses.FindByUid(m_currentLocation, true);
    address.SetCompany(m_company->Text());
    address.SetStreet1(m_street1->Text());
    address.SetStreet2(m_street2->Text());
    address.SetCity(m_city->Text());
    address.SetState(m_state->Text());
    address.SetPostalCode(m_zip->Text());
    address.SetCountry(m_country->Text());
}

// A default names a location, whose first address is then the default one: the address shown
// becomes the first of its location.
void ZuraruvView::SetAddressDefault() {
    if (m_currentIndex > 0) {
        SetCurrentAddress();
        m_addresses.MakeFirstOfKind(m_currentLocation, m_currentIndex);
        m_currentIndex = 0;
    }
    m_addresses.SetDefault(m_currentLocation);
    UpdateAddresses(false);
    DisplayAddress();
}

void ZuraruvView::SwapAddresses(uint32 firstLocation, uint32 secondLocation) {
    // The user may have gone on typing while the question was open.
    SetCurrentAddress();
    m_addresses.Swap(firstLocation, secondLocation);
    // The locations may now hold other numbers of addresses than their entries say.
    UpdateAddresses(false);
    DisplayAddress();
}

void ZuraruvView::EditAddress(const BMessage* command) {
    // Stepping through the locations with the arrow keys ends here too, but without an index.
    if (command->HasInt32("index")) {
        BMessage request(MSG_SHOW_PREFERENCES);
        request.AddString("name", "Address");
        be_app->PostMessage(&request);
    }
    SetCurrentAddressMenu();
}

void ZuraruvView::DisplayAddressMap() {
    BMessage request(MSG_DISPLAY_MAP);
    request.AddString("address", m_street1->Text());
    request.AddString("city", m_city->Text());
    request.AddString("state", m_state->Text());
    request.AddString("zip", m_zip->Text());
    request.AddString("country", m_country->Text());
    be_app->PostMessage(&request);
    SetCurrentAddressMenu();
}

void ZuraruvView::FillAddressFrom() {
    BMessage request(MSG_QUICK_CONTACT_FIND);
    request.AddInt32("reply", MSG_ADDRESS_FILL_CONTACT);
    request.AddPointer("return", Window());
    request.AddString("label", "Fill");
    be_app->PostMessage(&request);
    SetCurrentAddressMenu();
}

void ZuraruvView::FillAddressFromContact(const BMessage* choice) {
    const auto uid = static_cast<uint32>(choice->FindInt32("uid"));
    LibString name;
    {
        const ContactData lock;
        const pimContact* contact = std::as_const(m_context.contacts).FindByUid(uid);
        if (uid == 0 || !contact)
            return;
        if (const pimAddress* address = contact->Addresses().FindByUid(m_currentLocation)) {
            ShowAddress(*address);
            return;
        }
        name = contact->Name().GetFullName();
    }
    LibInfoNoWait("'%s' address has yet to be defined for %s", m_locationMenu->Text(),
                  name.String());
}
