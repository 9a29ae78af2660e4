#pragma once

#include <map>

#include "model/context/WindowContext.h"
#include "model/records/pimAddressList.h"
#include "model/records/pimAttachable.h"
#include "platform/interface/BView.h"

class AttachmentsView;
class BBox;
class BButton;
class BCheckBox;
class BControl;
class CustomView;
class DateTimeView;
class EmailTable;
class GroupListView;
class LibEditEntry;
class LibMenuButton;
class LibMenuField;
class LibStringView;
class LibTabView;
class NotesView;
class PhoneTable;
class RightView;
class TableListView;
class pimAddressLocation;
class pimAddressLocationList;
class pimContact;
class pimName;
class pimPropertyList;
class pimUids;
class urlView;

/// All that the card window shows, from the settings and records of its context. Callers hold the
/// window's lock; the form takes the store lock itself where it reads settings.
class ZuraruvView : public BView {
public:
    ZuraruvView(const WindowContext& context, BRect frame);
    ~ZuraruvView() override;

    // ZuraruvViewContact.cpp
    /// The empty card. Running edits are dropped.
    void SetDefaults();
    void SetTo(pimContact& contact);
    /// Writes what the form shows into the contact, and leaves the rest of it alone.
    void SetFrom(pimContact& contact);
    LibString GetProperName() const;
    void SetCreation(const LibDateTime& moment);
    void SetLastModified(const LibDateTime& moment);

    // Changes of the settings, none of which loses what is on the card.
    void UpdateDataFormat();
    void UpdateTimeFormat();
    void UpdateEmailLocations();
    void UpdatePhoneLocations();
    void UpdateGroups();
    void UpdateNoteTypes();
    void UpdateCompanies();
    void PropertyChange();
    void ContactChanged(const BMessage* notice);
    void EventChanged(const BMessage* notice);

    // ZuraruvViewAddress.cpp
    /// Makes the menu of locations anew. `showDefault` goes to the contact's default one.
    void UpdateAddresses(bool showDefault);
    /// A copy needs no lock, so its holder is free to lock a window.
    static pimAddressLocationList CopyOfLocations(const SharedAddressLocationData& kinds);
    uint32 CurrentLocation() const { return m_currentLocation; }
    /// Writes the entries into the address of the current location.
    void SetCurrentAddress();
    /// Choosing a command in the menu of locations marks it, which this undoes.
    void SetCurrentAddressMenu();
    void SetAddressDefault();
    void SwapAddresses(uint32 firstLocation, uint32 secondLocation);
    void FillAddressFrom();
    void FillAddressFromContact(const BMessage* choice);

    /// Has the application put away a contact finder that was opened for this card.
    void CloseFinder();
    /// Puts the caret into the first name, where a new contact begins.
    void FocusFirstName();

    BButton* OkButton() const { return m_okButton; }
    PhoneTable& Phones() const { return *m_phones; }
    AttachmentsView& Attachments() const { return *m_attachments; }
    CustomView& Properties() const { return *m_properties; }

    void AttachedToWindow() override;
    /// Passes nothing on, since the window would hand it back.
    void MessageReceived(BMessage* message) override;

private:
    const WindowContext m_context;

    struct Panel {
        RightView* box;
        BControl* button;
    };

    // ZuraruvViewLayout.cpp
    void AddNameFields();
    void AddAddressBlock();
    void AddPanelButtons();
    void AddPhonePanel();
    void AddKeywordPanel();
    void AddGroupPanel();
    void AddEmailPanel();
    RightView* AddPanel(uint32 command, const char* name, const char* label);
    void AddBottomRow();
    void MakeLowerTabs();

    // ZuraruvView.cpp
    void ForwardToTab(BMessage* message);
    void ShowRightView(uint32 command);
    bool IsMoreTabs() const;
    void TabSelected() { CloseFinder(); }
    void ToggleLowerZuraruvTabs();
    void PhoneItemSelected();
    void DialPhoneItem();
    void DefaultPhoneItem();
    void EmailItemSelected();
    void DefaultEmail();
    void KeywordSelected();
    void AddKeywordItem();
    void RemoveKeywordItem();
    void AppendKeyword(const char* text);
    void SelectGroup(uint32 uid);
    std::vector<uint32> SelectedGroups() const;

    // ZuraruvViewContact.cpp
    void ShowName(const pimName& name);
    void ReadName(pimName& name) const;
    void UpdateName();
    pimAccess GetAccess() const;
    void SetAccess(pimAccess access);
    void ReadGroups(pimUids& groups) const;
    void ShowPropertyDefinitions();
    void MergeProperties(pimPropertyList& values);

    // ZuraruvViewAddress.cpp
    void ChangeAddress();
    /// The default address when it holds text, else the first that does.
    void ShowFirstAddress();
    void ShowFieldsOf(const pimAddressLocation& location);
    void DisplayAddress();
    void ShowAddress(const pimAddress& address);
    bool MarkLocation(uint32 uid, int32 nth = 0);
    void SetLastBitmap(bool isDefault);
    void LocationChosen();
    void EditAddress(const BMessage* command);
    void DisplayAddressMap();

    LibStringView* m_title = nullptr;
    LibEditEntry* m_prefix = nullptr;
    LibEditEntry* m_first = nullptr;
    LibEditEntry* m_middle = nullptr;
    LibEditEntry* m_last = nullptr;
    LibEditEntry* m_suffix = nullptr;

    BBox* m_addressBox = nullptr;
    LibMenuField* m_locationMenu = nullptr;
    LibStringView* m_companyLabel = nullptr;
    LibEditEntry* m_company = nullptr;
    LibEditEntry* m_street1 = nullptr;
    LibEditEntry* m_street2 = nullptr;
    LibEditEntry* m_city = nullptr;
    LibEditEntry* m_state = nullptr;
    LibEditEntry* m_zip = nullptr;
    LibEditEntry* m_country = nullptr;
    pimAddressList m_addresses;
    uint32 m_currentLocation = 0;
    /// Which of the current location's addresses is shown, for a contact that holds several.
    int32 m_currentIndex = 0;
    LibString m_defaultCountry;

    /// By the command that shows them.
    std::map<uint32, Panel> m_panels;
    PhoneTable* m_phones = nullptr;
    BControl* m_dialButton = nullptr;
    BControl* m_defaultPhoneButton = nullptr;
    TableListView* m_keywords = nullptr;
    BControl* m_removeKeywordButton = nullptr;
    GroupListView* m_groups = nullptr;
    EmailTable* m_emails = nullptr;
    BControl* m_sendButton = nullptr;
    BControl* m_defaultEmailButton = nullptr;

    LibMenuButton* m_access = nullptr;
    BCheckBox* m_marked = nullptr;
    BCheckBox* m_deskbar = nullptr;
    DateTimeView* m_created = nullptr;
    DateTimeView* m_modified = nullptr;
    BButton* m_okButton = nullptr;

    BControl* m_tabsToggle = nullptr;
    /// A child only while it shows, but always the form's own.
    std::unique_ptr<LibTabView> m_tabs;
    NotesView* m_notes = nullptr;
    urlView* m_web = nullptr;
    AttachmentsView* m_attachments = nullptr;
    CustomView* m_properties = nullptr;
    float m_compactHeight;
    float m_expandedHeight;
};
