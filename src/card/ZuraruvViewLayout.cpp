/*
 * Builds the controls of the card in the constructor, section by section, at fixed positions.
 * Small tables of Field and ToolButton rows describe the controls, and AddField and AddButton turn
 * them into views and attach them. The panels on the right share one frame and start hidden;
 * m_panels ties each one to its button through the command that shows it. The lower tabs are
 * created here but not attached, and m_tabs keeps ownership of them. The pointers stored along the
 * way are what the rest of the view uses to fill and read the card.
 */
#include "card/ZuraruvView.h"

#include "card/CardCommands.h"
#include "card/PhoneTable.h"
#include "card/RightView.h"
#include "card/ZuraruvDragView.h"
#include "card/properties/CustomView.h"
#include "card/properties/PropertiesList.h"
#include "card/tabs/AttachmentsView.h"
#include "card/tabs/NotesView.h"
#include "card/tabs/urlView.h"
#include "model/settings/lists/ListSettings.h"
#include "model/store/ContactData.h"
#include "parts/EmailTable.h"
#include "parts/GroupListView.h"
#include "platform/interface/BPicture.h"
#include "platform/interface/Theme.h"
#include "platform/interface/controls/BButton.h"
#include "platform/interface/controls/BCheckBox.h"
#include "toolkit/entry/LibEditFrame.h"
#include "toolkit/entry/LibEditListEntry.h"
#include "toolkit/shell/LibLayout.h"
#include "toolkit/shell/ShellCommands.h"
#include "toolkit/widgets/buttons/LibPictureButton.h"
#include "toolkit/widgets/labels/DateTimeView.h"
#include "toolkit/widgets/labels/LibStringView.h"
#include "toolkit/widgets/lists/LibScrollView.h"
#include "toolkit/widgets/menus/LibMenuButton.h"
#include "toolkit/widgets/panes/LibTabBitmap.h"
#include "toolkit/widgets/panes/LibTabChildView.h"
#include "toolkit/widgets/panes/LibTabView.h"

namespace {

// Ends at x 250, just left of the panels, which start at x 255. Fields inside the box use
// coordinates relative to it.
constexpr BRect kAddressFrame(3, 99, 250, 282);
// Shared by the panels, which lie on top of each other. It is 252 wide and 198 high, so
// kTableFrame comes out as (7, 15, 231, 166).
constexpr BRect kPanelFrame(255, 64, 507, 262);
/// In a panel, above a row of buttons.
constexpr BRect kTableFrame(7, 15, kPanelFrame.Width() - 21, kPanelFrame.Height() - 32);
constexpr int32 kButtonSize = 24;
// A button and a gap of 3, so 27 from one left edge to the next.
constexpr float kButtonStep = kButtonSize + 3;
// Added to the compact height for the initial expanded height: a card 322 high would expand to
// 522.
constexpr float kFirstExpansion = 200;

constexpr int32 kShortText = 10;
constexpr int32 kLongText = 40;

// One row of a layout table. The entry member points at the view's own pointer, so a table can be
// written before its entries exist and AddField fills the pointer in.
struct Field {
    LibEditEntry** entry;
    const char* name;
    const char* frameName;
    /// Null for a field without a label.
    const char* labelName;
    // This is the pointer that AddField tests to decide whether a label is made; labelName is used
    // only when it is set.
    const char* label;
    BPoint leftTop;
    float width;
    FormattedCase letterCase;
    /// 0 is no limit.
    int32 maxChars = 0;
    // When set, the field becomes a LibEditListEntry that offers these strings; when null, a plain
    // LibEditEntry.
    SharedStringData* choices = nullptr;
};

void AddField(BView& parent, const Field& field) {
    if (field.label) {
        // The label starts 2 left of the entry and 15 above it, and is 4 wider. The First field at
        // (47, 42) with width 95 gets a label at (45, 27) with width 99.
        const BRect frame = LibRect(field.leftTop.x - 2, field.leftTop.y - 15, field.width + 4, 12);
        parent.AddChild(new LibStringView(frame, field.labelName, field.label));
    }

    // A reference to the view's pointer, so the assignments below set the member itself.
    LibEditEntry*& entry = *field.entry;
    if (field.choices) {
        auto* listEntry = new LibEditListEntry(field.leftTop, field.width, field.name);
        // Takes the address of the strings in the shared settings, which the constructor's lock
        // covers at this point.
        listEntry->SetItems(&field.choices->Strings());
        entry = listEntry;
    } else {
        entry = new LibEditEntry(field.leftTop, field.width, field.name);
    }
    if (field.maxChars > 0)
        entry->SetMaxChars(field.maxChars);
    entry->SetCase(field.letterCase);
    entry->SetSelectAllOnFocus(true);
    // The entry reaches the parent inside its frame, so the frame is the direct child.
    parent.AddChild(new LibEditFrame(entry, field.frameName));
}

struct ToolButton {
    const char* name;
    const char* image;
    uint32 command;
    const char* tip;
};

// The parent owns the new button. The returned pointer is for callers that need the button later;
// the others ignore it.
BControl* AddButton(BView& parent, BPoint leftTop, const ToolButton& spec,
                    uint32 behavior = B_ONE_STATE_BUTTON) {
    auto* button = new LibPictureButton(leftTop, kButtonSize, kButtonSize, spec.name, spec.image,
                                        spec.command, behavior);
    button->AddTip(MSG_SHOW_TIP, spec.tip);
    parent.AddChild(button);
    return button;
}

// Counts places from the left in the row below a panel's table: place 0 is at (5, 171) and place 1
// at (32, 171).
BPoint UnderTable(float position) {
    return {kTableFrame.left - 2 + position * kButtonStep, kTableFrame.bottom + 5};
}

// What is drawn between BeginPicture and EndPicture goes into the returned picture. The arrow
// comes after the face, since the face would cover it otherwise.
BPicture ToggleFace(BRect bounds, theme::Direction direction) {
    BPicture picture;
    BView recorder(bounds, "", B_FOLLOW_NONE, B_WILL_DRAW);
    recorder.BeginPicture(&picture);
    theme::DrawButtonFace(&recorder, bounds, {});
    theme::DrawArrow(&recorder, bounds, direction);
    recorder.EndPicture();
    return picture;
}

// Has no image name; its two faces are drawn instead. The arrow points down while the toggle is
// off and up while it is on. Following the bottom edge keeps it in the lower corner when the card
// changes height.
BControl* NewTabsToggle(BPoint leftTop) {
    auto* toggle = new LibPictureButton(leftTop, 16, kButtonSize, "low_tabs_toggle", nullptr,
                                        MSG_TOGGLE_LOWER_TABS, B_TWO_STATE_BUTTON,
                                        B_FOLLOW_LEFT | B_FOLLOW_BOTTOM);
    const BPicture off = ToggleFace(toggle->Bounds(), theme::Direction::Down);
    const BPicture on = ToggleFace(toggle->Bounds(), theme::Direction::Up);
    toggle->SetEnabledOff(&off);
    toggle->SetEnabledOn(&on);
    toggle->AddTip(MSG_SHOW_TIP, "Display and hide additional information");
    return toggle;
}

} // namespace

ZuraruvView::ZuraruvView(const WindowContext& context, BRect frame)
    : BView(frame, "zuraruv_view", B_FOLLOW_ALL_SIDES, B_WILL_DRAW), m_context(context),
      m_compactHeight(frame.Height()), m_expandedHeight(frame.Height() + kFirstExpansion) {
    SetViewColor(theme::kPanel);

    // Held for the whole build, because the fields and panels below take lists from the shared
    // settings.
    const ContactData lock;
    AddNameFields();
    AddAddressBlock();
    AddPanelButtons();
    AddPhonePanel();
    AddKeywordPanel();
    AddGroupPanel();
    AddEmailPanel();
    AddBottomRow();
    MakeLowerTabs();
    // AddPanel leaves each panel hidden, so one is opened here, after the boxes and their buttons
    // are in m_panels.
    ShowRightView(MSG_SHOW_EMAILS);
}

// Takes the tab view out of the children before m_tabs deletes it. The base destructor deletes the
// children that are still attached, and the tab view must not be among them.
ZuraruvView::~ZuraruvView() {
    RemoveChild(m_tabs.get());
}

void ZuraruvView::AddNameFields() {
    AddChild(new ZuraruvDragView({2, 2}));
    m_title = new LibStringView(LibRect(30, 4, 420, 22), "name", "");
    m_title->SetFont(be_bold_font);
    m_title->SetFontSize(16);
    AddChild(m_title);

    const WindowContext& lists = m_context;
    // clang-format off
    const Field fields[] = {
        {&m_prefix, "prefix_name", "title_frame",       "prefix_label",    "Prefix", {5, 42},   35,
         kCaseAsTyped, kShortText, &lists.prefixes},
        {&m_first,  "first_name",  "first_name_frame",  "first_label",     "First",  {47, 42},  95,
         kCaseCapitalizeWords, kLongText},
        {&m_middle, "middle_name", "middle_name_frame", "middle_label",    "Middle", {149, 42}, 99,
         kCaseCapitalizeWords, kLongText},
        {&m_last,   "last_name",   "last_name_frame",   "last_name_label", "Last",   {5, 77},   196,
         kCaseAsTyped, kLongText},
        {&m_suffix, "suffix_name", "suffix_frame",      "suffix_label",    "Suffix", {208, 77}, 40,
         kCaseAsTyped, kShortText, &lists.suffixes},
    };
    // clang-format on
    for (const Field& field : fields) {
        // Has to run first, because it sets the pointer that the next line follows.
        AddField(*this, field);
        (*field.entry)->SetEditCommand(MSG_NAME_EDITED);
    }
}

void ZuraruvView::AddAddressBlock() {
    m_addressBox = new BBox(kAddressFrame);
    // The caption covers this label, which only makes the box leave room above its top edge.
    m_addressBox->SetLabel("a");
    AddChild(m_addressBox);

    auto* caption = new BStringView(LibRect(6, 0, 58, 15), "adr_label", "Address :");
    caption->SetFont(be_bold_font);
    m_addressBox->AddChild(caption);
    m_locationMenu = new LibMenuField(LibRect(65, 0, 100, 17), "address_name", 10);
    m_addressBox->AddChild(m_locationMenu);

    // Fields that end a row finish at x 241: 5 + 236 for the street, 139 + 102 for the state and
    // 84 + 157 for the country. The second street line has no label and so sits only 22 below the
    // first, where labelled rows are about 35 apart.
    const WindowContext& lists = m_context;
    // clang-format off
    const Field fields[] = {
        {&m_company, "company", "company_frane", "company_label", "Company",  {5, 33},    236,
         kCaseAsTyped, 0, &lists.companies},
        {&m_street1, "street1", "street_frame1", "street_label",  "Street",   {5, 68},    236,
         kCaseCapitalizeWords},
        {&m_street2, "street2", "street_frame2", nullptr,         nullptr,    {5, 90},    236,
         kCaseCapitalizeWords},
        {&m_city,    "city",    "city_frame",    "city_label",    "City",     {5, 124},   127,
         kCaseCapitalizeWords, 0, &lists.cities},
        {&m_state,   "state",   "state_frame",   "state_label",   "State / Province", {139, 124},
         102, kCaseCapitalizeWords, kLongText, &lists.states},
        {&m_zip,     "zip",     "zip_frame",     "zip_label",     "Zip Code", {5, 159},   72,
         kCaseAsTyped},
        {&m_country, "country", "country_frame", "country_label", "Country",  {84, 159},  157,
         kCaseCapitalizeWords, kLongText, &lists.countries},
    };
    // clang-format on
    for (const Field& field : fields)
        AddField(*m_addressBox, field);
    // AddField does not return the label, so it is looked up by the name given in the table above;
    // the two names must match. The cast holds because AddField makes labels as LibStringView.
    m_companyLabel = static_cast<LibStringView*>(m_addressBox->FindView("company_label"));
}

void ZuraruvView::AddPanelButtons() {
    constexpr ToolButton kButtons[] = {
        {"emails_button", "QF:EMAIL_IMAGE", MSG_SHOW_EMAILS, "Show list of e-mail addresses"},
        {"phone_button", "QF:PHONE_IMAGE", MSG_SHOW_PHONES, "Display list of phone numbers"},
        {"keywords_button", "QF:KEYWORDS_IMAGE", MSG_SHOW_KEYWORDS, "Display list key words"},
        {"groups_button", "QF:PEOPLES_IMAGE", MSG_SHOW_GROUP_PANEL, "Display list of groups"},
    };
    // The buttons start at x 255, 282, 309 and 336. The loop leaves x at 363, and the access menu
    // follows 6 further on.
    BPoint place(kPanelFrame.left, 36);
    for (const ToolButton& button : kButtons) {
        m_panels[button.command].button = AddButton(*this, place, button, B_TWO_STATE_BUTTON);
        place.x += kButtonStep;
    }

    m_access = new LibMenuButton({place.x + 6, 35}, "access", "Access", 54, 86,
                                 B_FOLLOW_LEFT | B_FOLLOW_TOP, 10);
    // The order has to match kAccessChoices, as GetAccess and SetAccess translate between access
    // values and item positions.
    for (const char* label : {"Private", "Protected", "Public"})
        m_access->AddItem(label);
    AddChild(m_access);

    // The two buttons are placed from the right edge, 27 apart: at a width of 510 they start at x
    // 457 and 484.
    const float right = Bounds().right;
    AddButton(
        *this, {right - 53, 5},
        {"previous_button", "QF:PREVIOUS_ITEM_IMAGE", MSG_CARD_PREVIOUS, "Goto previous contact"});
    AddButton(*this, {right - 26, 5},
              {"next_button", "QF:NEXT_ITEM_IMAGE", MSG_CARD_NEXT, "Goto next contact"});
}

// Files the box under the same command that AddPanelButtons used for its button. With a different
// command the button and the box would end up in separate records.
RightView* ZuraruvView::AddPanel(uint32 command, const char* name, const char* label) {
    auto* box = new RightView(kPanelFrame, name);
    box->SetLabel(label);
    box->Hide();
    AddChild(box);
    m_panels[command].box = box;
    return box;
}

void ZuraruvView::AddPhonePanel() {
    RightView* box = AddPanel(MSG_SHOW_PHONES, "phone_view", "Phone Numbers");
    m_phones = new PhoneTable(m_context.phoneKinds, kTableFrame, "phone_list", MSG_PHONE_SELECTED);
    // The container goes into the box, not the table itself; the e-mail panel does the same.
    box->AddChild(m_phones->Container());
    m_dialButton =
        AddButton(*box, UnderTable(0),
                  {"phone_button", "QF:PHONE_IMAGE", MSG_PHONE_DIAL, "Dial selected number"});
    m_defaultPhoneButton =
        AddButton(*box, UnderTable(1),
                  {"default_button", "QF:PHONE_PREFERENCE_IMAGE", MSG_PHONE_MAKE_DEFAULT,
                   "Make phone number the default for type"});
}

void ZuraruvView::AddKeywordPanel() {
    RightView* box = AddPanel(MSG_SHOW_KEYWORDS, "keyword_view", "Keywords");
    // The right edge is at 202, well short of the table frame's 231, which leaves a column for the
    // two buttons beside the list.
    const BRect frame(7, 17, kPanelFrame.Width() - 50, kPanelFrame.Height() - 8);
    // Set by the constructor below through the pointer it is given. It is the view added to the
    // box, and its frame positions the buttons.
    LibScrollView* container = nullptr;
    m_keywords = new TableListView(frame, &container, "keywords", B_FOLLOW_ALL_SIDES,
                                   B_WILL_DRAW | B_FRAME_EVENTS | B_NAVIGABLE,
                                   B_SINGLE_SELECTION_LIST, false, false);
    m_keywords->SetFontSize(10);
    m_keywords->AllowDeleteKey(true);
    m_keywords->SetSelectionMessage(new BMessage(MSG_KEYWORD_SELECTED));
    // The sole column, so the keyword is cell 0, which SetFrom relies on when it reads the rows.
    m_keywords->AddColumn(new TableColumn("key_words", "Keywords", 195,
                                          TABLE_COLUMN_SORTABLE | TABLE_COLUMN_FIXED_POSITION |
                                              TABLE_COLUMN_FIXED_WIDTH | TABLE_COLUMN_NOT_HIDEABLE,
                                          20));
    box->AddChild(container);

    const BPoint place = container->Frame().RightTop() + BPoint(4, 0);
    AddButton(*box, place, {"keyword_add_button", "QF:ADD_IMAGE", MSG_KEYWORD_ADD, "Add keyword"});
    m_removeKeywordButton = AddButton(*box, place + BPoint(0, kButtonStep),
                                      {"keyword_remove_button", "QF:REMOVE_IMAGE",
                                       MSG_KEYWORD_REMOVE, "Remove selected keyword"});
}

void ZuraruvView::AddGroupPanel() {
    RightView* box = AddPanel(MSG_SHOW_GROUP_PANEL, "group_view", "Groups");
    // Reaches down to 190 instead of 166, since this panel has no buttons under its list. Multiple
    // selection lets a contact belong to several groups.
    m_groups = new GroupListView(m_context.groups,
                                 BRect(7, 17, kTableFrame.right, kPanelFrame.Height() - 8),
                                 "group_list", B_MULTIPLE_SELECTION_LIST);
    box->AddChild(m_groups->ScrollView());
}

void ZuraruvView::AddEmailPanel() {
    RightView* box = AddPanel(MSG_SHOW_EMAILS, "emails_view", "E-mails");
    // MSG_EMAIL_SEND goes to the table as well as to the button below, so both lead to the same
    // handler.
    m_emails = new EmailTable(kTableFrame, "email_list", MSG_EMAIL_SELECTED, MSG_EMAIL_SEND);
    box->AddChild(m_emails->Container());
    m_sendButton =
        AddButton(*box, UnderTable(0),
                  {"send_email_button", "QF:EMAIL_IMAGE", MSG_EMAIL_SEND, "Send e-mail"});
    m_defaultEmailButton = AddButton(*box, UnderTable(1),
                                     {"default_email_button", "QF:EMAIL_DEFAULT_IMAGE",
                                      MSG_EMAIL_MAKE_DEFAULT, "Set as default e-mail"});
}

void ZuraruvView::AddBottomRow() {
    // The toggle, the moments and the buttons are placed from this edge, whereas the two check
    // boxes hang 3 below the panels.
    const float bottom = Bounds().bottom;
    m_tabsToggle = NewTabsToggle({5, bottom - 28});
    AddChild(m_tabsToggle);

    const BRect flag = LibRect(kPanelFrame.left, kPanelFrame.bottom + 3, 70, 20);
    m_marked = new BCheckBox(flag, "marked", "Marked", new BMessage(MSG_MARKED_CHANGED));
    AddChild(m_marked);
    // Starts 78 further right than the first box, which is 70 wide, so 8 remain between them.
    m_deskbar = new BCheckBox(flag.OffsetByCopy(78, 0), "desk_bar", "Deskbar",
                              new BMessage(MSG_DESKBAR_CHANGED));
    AddChild(m_deskbar);

    m_created = new DateTimeView(LibRect(28, bottom - 31, 214, 13), "created", "Created :");
    AddChild(m_created);
    m_modified = new DateTimeView(LibRect(28, bottom - 17, 214, 13), "last_modified", "Modified :");
    AddChild(m_modified);

    // The last number is the distance from the card's right edge to the button's left edge. At a
    // width of 510, OK starts at x 444 and Apply at 376; Apply is 60 wide and ends at 436, 8
    // before OK.
    constexpr struct {
        const char* name;
        const char* label;
        uint32 command;
        float fromRight;
    } kButtons[] = {
        {"ok_btn", "OK", MSG_CARD_OK, 66},
        {"apply_btn", "Apply", MSG_CARD_APPLY, 134},
        {"cancel_btn", "Cancel", MSG_CARD_CANCEL, 199},
        {"clear_btn", "Clear", MSG_CARD_CLEAR, 264},
    };
    for (const auto& [name, label, command, fromRight] : kButtons) {
        auto* button = new BButton(LibRect(Bounds().right - fromRight, bottom - 30, 60, 25), name,
                                   label, new BMessage(command), B_FOLLOW_RIGHT | B_FOLLOW_BOTTOM);
        AddChild(button);
        if (command == MSG_CARD_OK)
            m_okButton = button;
    }
}

// Makes the pages even though the tabs are not attached yet, so that m_notes, m_web, m_attachments
// and m_properties can be filled and read while the lower part is closed.
void ZuraruvView::MakeLowerTabs() {
    m_tabs = std::make_unique<LibTabView>(Bounds(), "bottom_tabs", B_WIDTH_FROM_WIDEST);
    m_tabs->SetViewColor(theme::kPanel);
    m_tabs->SetTabHeight(22);
    m_tabs->SetTabSelection(MSG_CARD_TAB_SELECTED);

    BRect page = Bounds().InsetByCopy(5, 5);
    // Reads the tab height, so SetTabHeight has to come before this.
    page.bottom -= m_tabs->TabHeight() + 20;
    const auto addTab = [this](BView* view, const char* image, const char* label) {
        auto* tab = new LibTabBitmap(image);
        m_tabs->AddTab(view, tab);
        tab->SetLabel(label);
    };

    // MSG_NOTES_FOCUS reaches the window, which turns the default button off and on with it.
    m_notes =
        new NotesView(m_context, page, "notes", MSG_NOTE_SELECTED, MSG_NOTE_ADD, MSG_NOTE_REMOVE,
                      MSG_NOTE_DATE_STAMP, MSG_NOTE_TIME_STAMP, MSG_NOTES_FOCUS);
    addTab(m_notes, "QF:WRITE_FILE_IMAGE", "Notes");

    m_web = new urlView(page, "web", MSG_URL_SELECTED, MSG_URL_ADD, MSG_URL_REMOVE, MSG_URL_OPEN,
                        MSG_URL_BOOKMARKS);
    addTab(m_web, "QF:WEB_BROWSER_IMAGE", "Web");

    m_attachments = new AttachmentsView(m_context, page, "attachments", MSG_ATTACHMENT_SELECTED,
                                        MSG_ATTACHMENT_OPEN, MSG_ATTACH_FILE, MSG_ATTACH_EVENT,
                                        MSG_ATTACH_CONTACT, MSG_ATTACHMENT_REMOVE,
                                        MSG_ATTACHMENT_INFO, MSG_ATTACH_FILES_CHOSEN);
    // The trailing spaces count as label text. With B_WIDTH_FROM_WIDEST the widest tab sets the
    // width of the others too, so shortening this label can narrow the whole row.
    addTab(m_attachments, "QF:ATTACHMENT_IMAGE", "Attachments       ");

    // CustomView sits inside a page of its own, so it takes the page's bounds rather than the
    // frame that the other tabs are given.
    auto* propertiesPage = new LibTabChildView(page, "custom_tab");
    m_properties =
        new CustomView(m_context, propertiesPage->Bounds(), "custom", B_FOLLOW_ALL_SIDES);
    m_properties->List()->SetDefaultCategory(kContactProperty);
    propertiesPage->AddChild(m_properties);
    addTab(propertiesPage, "QF:PROPERTIES_IMAGE", "Properties");
}
