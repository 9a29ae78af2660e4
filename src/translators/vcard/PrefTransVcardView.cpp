#include "translators/vcard/PrefTransVcardView.h"

#include "model/context/FormatContext.h"
#include "model/settings/lists/ListSettings.h"
#include "model/store/ContactData.h"
#include "platform/interface/Theme.h"
#include "platform/interface/controls/BCheckBox.h"
#include "platform/interface/controls/BStringView.h"
#include "toolkit/entry/LibEditEntry.h"
#include "toolkit/entry/LibEditFrame.h"
#include "toolkit/shell/MessageBoxes.h"
#include "toolkit/widgets/menus/LibMenuButton.h"

namespace {

constexpr uint32 kNoteTypeChosen = 'vntp';

constexpr float kLeft = 6;
constexpr float kCaptionTop = 13;
constexpr float kFirstTop = kCaptionTop + 13;
constexpr float kLineStep = 28;
constexpr float kSourceDivider = 62;
constexpr float kSourceWidth = 96;
constexpr float kArrowLeft = kLeft + kSourceDivider + kSourceWidth + 2;
constexpr float kDestinationLeft = kArrowLeft + 8;
constexpr float kDefaultLeft = kDestinationLeft + 108;
constexpr float kDefaultRight = kDefaultLeft + 15;
constexpr float kNotesDivider = 56;
/// Small enough for "Do not convert" beside the longest type.
constexpr int32 kFontSize = 10;

LibMenuButton* NewMenu(BPoint where, const char* name, const char* label, float divider,
                       float width) {
    auto* menu = new LibMenuButton(where, name, label, divider, width, B_FOLLOW_LEFT | B_FOLLOW_TOP,
                                   kFontSize);
    BFont font(be_bold_font);
    font.SetSize(kFontSize);
    menu->SetLabelFont(&font);
    return menu;
}

} // namespace

struct PrefTransVcardView::LineSpec {
    const char* label;
    struct {
        const char* name;
        uint32 command;
    } source, destination, isDefault;
    const char* arrowName;
    KindMenu::List kinds;
    vCardMapList& (pimTranslatorVcard::*map)();
    const char* noDefaultError;
};

const PrefTransVcardView::LineSpec PrefTransVcardView::kLines[] = {
    {"Address",
     {"address", 'vadr'},
     {"adr_dest", 'vadd'},
     {"adr_default", 'vadf'},
     "arrow1",
     KindMenu::kAddresses,
     &pimTranslatorVcard::AddressMap,
     "One Address source needs to be specified as the default.  Please select one."},
    {"Telephone",
     {"phone", 'vphn'},
     {"phone_dest", 'vphd'},
     {"phone_default", 'vpdf'},
     "arrow2",
     KindMenu::kPhones,
     &pimTranslatorVcard::PhoneMap,
     "One Telephone source needs to be specified as the default.  Please select one."},
    {"E-mail",
     {"email", 'veml'},
     {"email_dest", 'vemd'},
     {"email_default", 'vedf'},
     "arrow3",
     KindMenu::kEmails,
     &pimTranslatorVcard::EmailMap,
     "One E-mail source needs to be specified as the default.  Please select one."},
};

PrefTransVcardView::PrefTransVcardView(const FormatContext& context, const char* key,
                                       const char* label)
    : TranslatorPanelFor(context, key, label) {
    // The boxes have no label of their own: there is no room for one beside them.
    m_defaultCaption =
        Adopt(new BStringView({kDestinationLeft, kCaptionTop, kDefaultRight, kCaptionTop + 12},
                              "default_caption", "Default"));
    m_defaultCaption->SetFontSize(kFontSize);
    m_defaultCaption->SetAlignment(B_ALIGN_RIGHT);
    float top = kFirstTop;
    for (size_t index = 0; index < kLineCount; ++index, top += kLineStep) {
        m_lines[index].spec = &kLines[index];
        AddLine(m_lines[index], top);
    }
    AddNotesBox(top + 2);
}

void PrefTransVcardView::AddLine(Line& line, float top) {
    const LineSpec& spec = *line.spec;
    line.source =
        Adopt(NewMenu({kLeft, top}, spec.source.name, spec.label, kSourceDivider, kSourceWidth));
    pimTranslatorVcard factory;
    for (const vCardMap* type : (factory.*spec.map)())
        BuildMap(line.source, spec.source.command, line.rows, type->label);

    line.arrow = Adopt(new BStringView({kArrowLeft, top + 4, kDestinationLeft - 1, top + 19},
                                       spec.arrowName, ">"));
    line.arrow->SetFontSize(kFontSize);
    auto* field = Adopt(new LibMenuField({kDestinationLeft, top + 1, kDefaultLeft - 1, top + 25},
                                         spec.destination.name, kFontSize));
    line.destination = AddKindMenu(field, spec.kinds, spec.destination.command, kDoNotConvert);
    line.isDefault =
        Adopt(new BCheckBox({kDefaultLeft, top + 5, kDefaultRight, top + 20}, spec.isDefault.name,
                            "", new BMessage(spec.isDefault.command)));
    line.Update();
}

void PrefTransVcardView::BuildMap(LibMenuButton* menu, uint32 command, LinkList<PrefMap>& rows,
                                  const char* label) {
    menu->AddItem(label, new BMessage(command));
    rows.Insert(new PrefMap(label, kDoNotConvert));
}

void PrefTransVcardView::AddNotesBox(float top) {
    auto* box = Adopt(new BBox({kLeft, top, kLeft + 290, top + 70}, "note_frame"));
    box->SetLabel("Notes");
    m_subject = new LibEditEntry(BPoint(kLeft + kNotesDivider + 1, 18), 150, "subject");
    m_subject->SetFontSize(kFontSize);
    box->AddChild(new LibEditFrame(m_subject, "frame", "Subject", kNotesDivider));
    m_noteType = NewMenu({kLeft, 40}, "type", "Type", kNotesDivider, 120);
    box->AddChild(m_noteType);
    BuildNoteTypeMenu();
}

void PrefTransVcardView::BuildNoteTypeMenu() {
    const ContactData lock;
    const LibString marked = m_noteType->Text();
    Formats().noteKinds.Build(m_noteType, kNoteTypeChosen);
    m_noteType->SetText(marked);
}

void PrefTransVcardView::MessageReceived(BMessage* message) {
    if (message->what == kNoteTypeChosen)
        Dirty(true);
    for (Line& line : m_lines) {
        const bool isEdit = message->what == line.spec->destination.command ||
                            message->what == line.spec->isDefault.command;
        if (isEdit || message->what == line.spec->source.command)
            line.Adjust();
        if (isEdit)
            Dirty(true);
    }
}

void PrefTransVcardView::PanelSaved(const char* key) {
    TranslatorPanelFor::PanelSaved(key);
    if (Concerns(key, SharedNotesData::kName))
        BuildNoteTypeMenu();
}

bool PrefTransVcardView::Validate() {
    for (Line& line : m_lines)
        line.Adjust();
    for (const Line& line : m_lines) {
        if (!line.rows.Default()) {
            LibError("%s", line.spec->noDefaultError);
            return false;
        }
    }
    if (!m_subject->CheckEmpty(false)) {
        LibError("A subject needs to be added for any notes attached to the vCard.");
        return false;
    }
    return true;
}

void PrefTransVcardView::SetEnabled(bool enabled) {
    TranslatorPanelFor::SetEnabled(enabled);
    for (BStringView* caption :
         {m_defaultCaption, m_lines[0].arrow, m_lines[1].arrow, m_lines[2].arrow}) {
        caption->SetHighColor(theme::LabelColor(enabled));
        caption->Invalidate();
    }
    // A row that is not converted cannot be the default.
    for (Line& line : m_lines)
        line.Update();
}

void PrefTransVcardView::SetTo(pimTranslatorVcard& translator) {
    m_subject->SetText(translator.NoteSubject());
    // The factory type, "Note", is "Notes" in the built-in list; else notes would become calls.
    m_noteType->SetText(LibString(translator.NoteType()) += 's');
    m_noteType->SetText(translator.NoteType());
    for (Line& line : m_lines) {
        for (PrefMap* row : line.rows) {
            if (const vCardMap* type = (translator.*line.spec->map)().FindByLabel(row->source)) {
                const LibString name = line.destination->NameOf(type->uid);
                row->destination = name.IsEmpty() ? kDoNotConvert : name.String();
                row->isDefault = type->isDefault;
            }
        }
        line.Update();
    }
}

void PrefTransVcardView::SetFrom(pimTranslatorVcard& translator) {
    translator.SetNoteSubject(m_subject->Text());
    translator.SetNoteType(m_noteType->Text());
    for (const Line& line : m_lines) {
        for (const PrefMap* row : line.rows) {
            if (vCardMap* type = (translator.*line.spec->map)().FindByLabel(row->source)) {
                type->uid = line.destination->UidOf(row->destination);
                type->isDefault = row->isDefault;
            }
        }
    }
}
