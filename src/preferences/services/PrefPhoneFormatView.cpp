#include "preferences/services/PrefPhoneFormatView.h"

#include "platform/interface/Theme.h"
#include "platform/interface/controls/BCheckBox.h"
#include "platform/interface/controls/BStringView.h"
#include "platform/interface/dialogs/BAlert.h"
#include "preferences/PanelTextEntry.h"
#include "toolkit/entry/LibEditFrame.h"
#include "toolkit/shell/LibLayout.h"
#include "toolkit/shell/MessageBoxes.h"
#include "toolkit/shell/ShellCommands.h"
#include "toolkit/widgets/buttons/LibPictureButton.h"
#include "toolkit/widgets/menus/LibMenuField.h"

#include <cstdio>
#include <utility>

namespace {

constexpr uint32 kRuleChanged = 'pval';
constexpr uint32 kRegionChosen = 'prgc';
constexpr uint32 kNewRegion = 'prgn';
constexpr uint32 kRenameRegion = 'prrn';
constexpr uint32 kRemoveRegion = 'prrm';
constexpr uint32 kConfirmName = 'prcf';
constexpr uint32 kCancelName = 'prcl';

BView* AddButton(BView* box, BPoint leftTop, const char* name, const char* image, uint32 command,
                 const char* tip) {
    auto* button = new LibPictureButton(leftTop, 16, 16, name, image, command);
    button->AddTip(MSG_SHOW_TIP, tip);
    button->Hide();
    box->AddChild(button);
    return button;
}

PanelTextEntry* AddRule(BView* box, BPoint leftTop, const char* name, const char* frameName,
                        const char* label) {
    return PanelTextEntry::AddTo(box, leftTop, {name, frameName, label, 150, 50, 5}, kRuleChanged);
}

} // namespace

PrefPhoneFormatView::PrefPhoneFormatView(const WindowContext& context, const char* key,
                                         const char* label)
    : SettingsPanel(context, context.phoneFormat, key, label) {
    BBox* box = Adopt(new BBox(LibRect(8, 20, 288, 160), "region_frame"));
    // Any label lowers the box's top edge, on which the region choice then stands.
    box->SetLabel("a");
    AddRegionChoice(box);
    AddRules(box);
    SetDefault();
}

void PrefPhoneFormatView::AddRegionChoice(BBox* box) {
    auto* caption = new BStringView(LibRect(6, 2, 56, 16), "address_label", "Region :");
    caption->SetFont(be_bold_font);
    caption->SetViewColor(theme::kPanel);
    box->AddChild(caption);

    m_menu = new LibMenuField(LibRect(63, 0, 150, 22), "_region");
    box->AddChild(m_menu);

    m_name = new LibEditEntry({65, 3}, 146, "template_entry");
    auto* frame = new LibEditFrame(m_name, "frame");
    box->AddChild(frame);
    m_name->Hide();
    m_confirm = AddButton(box, frame->Frame().RightTop() + BPoint(3, 2), "check", "QF:CHECK_IMAGE",
                          kConfirmName, "Confirm Region Name");
    m_cancel = AddButton(box, m_confirm->Frame().RightTop() + BPoint(2, 0), "cross",
                         "QF:CANCEL_IMAGE", kCancelName, "Cancel Region Name");
}

void PrefPhoneFormatView::AddRules(BBox* box) {
    m_dialAreaCode = new BCheckBox(LibRect(8, 30, 200, 15), "dial_ac", "Always dial area code",
                                   new BMessage(kRuleChanged));
    box->AddChild(m_dialAreaCode);

    auto* outside =
        new BBox(LibRect(8, m_dialAreaCode->Frame().bottom + 6, 272, 72), "outside_line_frame");
    outside->SetLabel("To access an outside line for:");
    box->AddChild(outside);
    m_outsideLine =
        AddRule(outside, {160, 22}, "local_dial_out", "dial_outside_line", "Local Calls");
    m_longDistance = AddRule(outside, {160, m_outsideLine->Bottom() + 5}, "long_distance_dial_out",
                             "long_distance_dial_out_frame", "Long Distance Calls");
    m_areaCode = AddRule(box, outside->Frame().LeftBottom() + BPoint(160, 9), "area_code",
                         "area_code_frame", "Local Area Code");
}

void PrefPhoneFormatView::MessageReceived(BMessage* message) {
    switch (message->what) {
    case kRuleChanged:
        Dirty(true);
        break;
    case kRegionChosen:
        SwitchRegion();
        break;
    case kNewRegion:
        BeginNaming(Naming::NewRegion);
        break;
    case kRenameRegion:
        BeginNaming(Naming::Rename);
        break;
    case kRemoveRegion:
        RemoveRegion();
        break;
    case kConfirmName:
        ConfirmName();
        break;
    case kCancelName:
        SetNaming(Naming::None);
        break;
    }
}

void PrefPhoneFormatView::SetTo(SharedPhoneFormatData& settings) {
    // A name that is being typed was meant for the list that goes.
    SetNaming(Naming::None);
    m_regions = std::as_const(settings).Regions();
    ShowRegions();
}

void PrefPhoneFormatView::SetFrom(SharedPhoneFormatData& settings) {
    KeepRules();
    settings.Regions() = m_regions;
}

void PrefPhoneFormatView::ShowRegions() {
    m_menu->Clear();
    for (const pimPhoneRegion* region : m_regions)
        m_menu->Add(region->Name(), new BMessage(kRegionChosen));
    m_menu->AddSeparatorItem();
    m_menu->Add("New…", new BMessage(kNewRegion));
    m_menu->Add("Rename…", new BMessage(kRenameRegion));
    m_menu->Add("Remove", new BMessage(kRemoveRegion));
    MarkCurrent();
    ShowRules();
}

void PrefPhoneFormatView::MarkCurrent() {
    if (m_regions.GetCurrent())
        m_menu->SetText(m_regions.CurrentName());
    else
        m_menu->SetMarked(m_menu->Text(), false);
}

void PrefPhoneFormatView::ShowRules() {
    const pimPhoneRegion* region = m_regions.GetCurrent();
    if (!region)
        return;
    m_dialAreaCode->SetValue(region->DialAreaCode());
    m_areaCode->SetText(region->AreaCode());
    m_outsideLine->SetText(region->OutsideLine());
    m_longDistance->SetText(region->LongDistance());
}

void PrefPhoneFormatView::KeepRules() {
    pimPhoneRegion* region = m_regions.GetCurrent();
    if (!region)
        return;
    region->SetDialAreaCode(m_dialAreaCode->Value() == B_CONTROL_ON);
    region->SetAreaCode(m_areaCode->Text());
    region->SetOutsideLine(m_outsideLine->Text());
    region->SetLongDistance(m_longDistance->Text());
}

void PrefPhoneFormatView::SwitchRegion() {
    // The mark may have moved on to an action since the message was sent.
    const pimPhoneRegion* chosen = m_regions.Get(m_menu->CurrentSelection());
    if (!chosen)
        return;
    KeepRules();
    m_regions.SetCurrentName(chosen->Name());
    ShowRules();
    Dirty(true);
}

void PrefPhoneFormatView::RemoveRegion() {
    MarkCurrent();
    if (m_regions.Size() == 1) {
        return LibInfoNoWait("At least one region needs to be defined.  Unable to remove current "
                             "region at this time.");
    }
    if (!m_regions.GetCurrent())
        return;

    constexpr int32 kRemove = 1;
    const LibString name = m_regions.CurrentName();
    LibString question;
    question.Formatted("Are you certain you want to remove the region '%s'?", name.String());
    auto* alert =
        new BAlert("", question, "Cancel", "Remove", nullptr, B_WIDTH_AS_USUAL, B_INFO_ALERT);
    if (alert->Go() != kRemove)
        return;
    m_regions.Remove(name.String());
    ShowRegions();
    Dirty(true);
}

void PrefPhoneFormatView::BeginNaming(Naming naming) {
    MarkCurrent();
    SetNaming(naming);
    m_name->SetText(naming == Naming::Rename ? m_regions.CurrentName().String() : "");
    m_name->MakeFocus(true);
    m_name->SelectAll();
}

void PrefPhoneFormatView::SetNaming(Naming naming) {
    const bool open = naming != Naming::None;
    const bool wasOpen = std::exchange(m_naming, naming) != Naming::None;
    if (open == wasOpen)
        return;
    for (BView* view : {static_cast<BView*>(m_name), m_confirm, m_cancel})
        open ? view->Show() : view->Hide();
    open ? m_menu->Hide() : m_menu->Show();
}

void PrefPhoneFormatView::ConfirmName() {
    LibString name(m_name->Text());
    name.StripLeadingSpaces();
    name.StripTrailingSpaces();
    if (m_naming == Naming::None || !IsUsable(name))
        return;

    // The rules can be edited while the name field is open.
    KeepRules();
    if (m_naming == Naming::NewRegion) {
        m_regions.Add(name);
        m_regions.SetCurrentName(name);
    } else {
        RenameRegion(name);
    }
    SetNaming(Naming::None);
    ShowRegions();
    Dirty(true);
}

bool PrefPhoneFormatView::IsUsable(const LibString& name) const {
    if (name.IsEmpty()) {
        LibInfoNoWait("Please enter a name for the region.");
        return false;
    }
    if (!m_regions.Find(name) || (m_naming == Naming::Rename && name == m_regions.CurrentName()))
        return true;
    LibInfoNoWait("The region '%s' already exists.  Please enter a unique name.", name.String());
    return false;
}

void PrefPhoneFormatView::RenameRegion(const LibString& name) {
    pimPhoneRegion* region = m_regions.GetCurrent();
    if (!region) {
        std::fprintf(stderr, "RenameRegion: could not find current %s\n",
                     m_regions.CurrentName().String());
        return;
    }
    region->SetName(name);
    m_regions.SetCurrentName(name);
}
