#include "card/properties/PropertyValueEditor.h"

#include "card/properties/PropertyValues.h"
#include "model/context/WindowContext.h"
#include "model/records/pimProperty.h"
#include "model/settings/formats/SharedDateData.h"
#include "model/settings/formats/SharedNumericData.h"
#include "model/settings/formats/SharedTimeData.h"
#include "model/store/ContactData.h"
#include "toolkit/entry/LibEditDate.h"
#include "toolkit/entry/LibEditReal.h"
#include "toolkit/entry/LibEditTime.h"
#include "toolkit/widgets/menus/LibMenuField.h"

namespace {

constexpr char kEditorName[] = "editor";
constexpr int32 kNumberLength = 10;
constexpr int32 kMenuFontSize = 10;

/// Stays blank, where other date entries turn to today.
class OptionalDateEntry : public LibEditDate {
public:
    using LibEditDate::LibEditDate;

    bool Validate() override { return LibString(Text()).IsBlank() || LibEditDate::Validate(); }
};

LibEditEntry* MakeTextEntry(const pimProperty& property, BRect frame) {
    auto* entry = new LibEditEntry(frame, kEditorName);
    entry->SetText(property.Value());
    return entry;
}

LibEditEntry* MakeNumberEntry(const WindowContext& context, const pimProperty& property,
                              BRect frame) {
    const BMessage& settings = property.Settings();
    auto* entry = new LibEditReal(frame, kEditorName, kNumberLength, settings.FindInt16("places"));
    entry->SetDecimalSeparator(context.numeric.Format().GetDecimal());
    entry->SetMinMax(settings.FindFloat("min"), settings.FindFloat("max"));
    entry->SetValue(ReadPropertyNumber(context.numeric, property.Value()));
    return entry;
}

LibEditEntry* MakeDateEntry(const WindowContext& context, const pimProperty& property,
                            BRect frame) {
    auto* entry = new OptionalDateEntry(frame, kEditorName);
    entry->SetDateLocale(context.date.Format());
    if (const auto date = ReadPropertyDate(context.date, property.Value()))
        entry->SetDate(*date);
    else
        entry->SetText(property.Value());
    return entry;
}

LibEditEntry* MakeTimeEntry(const WindowContext& context, const pimProperty& property,
                            BRect frame) {
    const LibLocaleTime& format = context.time.Format();
    const LibTime time = format.GetTime(property.Value());
    auto* entry = new LibEditTime(frame, kEditorName);
    entry->SetTimeLocale(format);
    entry->SetTime(LibTime(time.GetHours(), time.GetMinutes(), 0));
    return entry;
}

LibMenuField* MakeMenu(const pimProperty& property, BRect frame) {
    auto* menu = new LibMenuField(frame.InsetByCopy(0, -1), kEditorName, kMenuFontSize);
    for (int32 index = 0; const char* choice = property.Settings().FindString("choice", index);
         ++index)
        menu->Add(choice);
    // A value that is no longer among the choices shows as none, rather than as the first.
    if (menu->InMenu(property.Value()))
        menu->SetText(property.Value());
    else
        menu->SetMarked(menu->Text(), false);
    return menu;
}

} // namespace

PropertyValueEditor::PropertyValueEditor(const WindowContext& context, const pimProperty& property,
                                         BRect frame, float fontSize)
    : m_context(context) {
    const ContactData lock;
    switch (property.Type()) {
    case pimProperty::kText:
        m_entry = MakeTextEntry(property, frame);
        break;
    case pimProperty::kNumeric:
        m_entry = MakeNumberEntry(context, property, frame);
        break;
    case pimProperty::kDate:
        m_entry = MakeDateEntry(context, property, frame);
        break;
    case pimProperty::kTime:
        m_entry = MakeTimeEntry(context, property, frame);
        break;
    case pimProperty::kBoolean:
    case pimProperty::kChoice:
        m_menu = MakeMenu(property, frame);
        break;
    default:
        break;
    }
    if (m_entry) {
        m_entry->SetFontSize(fontSize);
        m_entry->SetSelectAllOnFocus(true);
    }
    m_shownText = Text();
}

PropertyValueEditor::~PropertyValueEditor() {
    delete View();
}

BView* PropertyValueEditor::View() const {
    return m_entry ? static_cast<BView*>(m_entry) : m_menu;
}

const char* PropertyValueEditor::Text() const {
    if (m_entry)
        return m_entry->Text();
    return m_menu ? m_menu->Text() : "";
}

void PropertyValueEditor::Commit(pimProperty& property) const {
    if (!View())
        return;
    if (property.Type() == pimProperty::kNumeric) {
        // Untouched, the entry may show the value rounded to the places that it had before.
        const double number = IsTouched() ? static_cast<LibEditReal*>(m_entry)->Value()
                                          : ReadPropertyNumber(m_context.numeric, property.Value());
        property.SetValue(WritePropertyNumber(m_context.numeric, number,
                                              property.Settings().FindInt16("places")));
        return;
    }
    if (!IsTouched())
        return;

    const LibString text = Text();
    if (property.Type() == pimProperty::kDate) {
        LibDate date;
        static_cast<LibEditDate*>(m_entry)->GetDate(date);
        property.SetValue(text.IsBlank() ? LibString() : WritePropertyDate(m_context.date, date));
    } else if (property.Type() == pimProperty::kTime) {
        LibTime time;
        static_cast<LibEditTime*>(m_entry)->GetTime(time);
        const ContactData lock;
        property.SetValue(m_context.time.Format().FormatForEntry(time));
    } else {
        property.SetValue(text);
    }
}
