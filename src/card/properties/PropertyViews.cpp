/*
 * Moves the settings of a property between a BMessage and the controls of a page, with one page
 * class for each of text, numeric, boolean and choice properties. A constructor builds the
 * controls and keeps pointers to them; SetProperty then fills them, with defaults for several
 * absent fields, and GetProperty adds their values to the caller's message. The boolean and choice
 * pages use the repeated string field "choice", so the order of its strings matters. Of the four,
 * the numeric page is the one that can refuse its input.
 */
#include "card/properties/PropertyViews.h"

#include "platform/app/BMessage.h"
#include "platform/interface/Theme.h"
#include "platform/interface/controls/BScrollView.h"
#include "toolkit/entry/LibEditFrame.h"
#include "toolkit/entry/LibEditInt.h"
#include "toolkit/entry/LibEditReal.h"
#include "toolkit/shell/MessageBoxes.h"
#include "toolkit/widgets/LibTextView.h"

PropertyView::PropertyView(BRect frame, const char* name)
    : BView(frame, name, B_FOLLOW_ALL_SIDES, B_WILL_DRAW) {
    SetViewColor(theme::kPanel);
}

// Hands the entry back with its concrete type, so a constructor can build, add and store it in one
// statement. The callers of this template stand in this source file, which is why its definition
// can too; a call from elsewhere would find no definition to instantiate.
template <typename Entry>
Entry* PropertyView::AddEntry(Entry* entry, const char* frameName, const char* label,
                              float labelWidth) {
    entry->SetSelectAllOnFocus(true);
    AddChild(new LibEditFrame(entry, frameName, label, labelWidth));
    return entry;
}

PropertyTextView::PropertyTextView(BRect frame) : PropertyView(frame, "PropertyTextView") {
    m_length = AddEntry(new LibEditInt({100, 12}, "length", 2), "frame", "Characters", 90);
}

void PropertyTextView::SetProperty(const BMessage& settings) {
    m_length->SetValue(settings.HasInt32("length") ? settings.FindInt32("length") : 30);
}

bool PropertyTextView::GetProperty(BMessage& settings) {
    settings.AddInt32("length", m_length->Value());
    return true;
}

PropertyNumericView::PropertyNumericView(BRect frame) : PropertyView(frame, "PropertyNumericView") {
    constexpr float kLeft = 110;
    constexpr float kLabelWidth = 100;
    m_places = AddEntry(new LibEditInt({kLeft, 10}, "places", 2), "places_frame", "Decimal Places",
                        kLabelWidth);
    m_prefix = AddEntry(new LibEditEntry(BPoint(kLeft, 32), 50, "prefix"), "prefix_frame", "Prefix",
                        kLabelWidth);
    m_suffix = AddEntry(new LibEditEntry(BPoint(kLeft, 54), 50, "suffix"), "suffix_frame", "Suffix",
                        kLabelWidth);
    m_minimum = AddEntry(new LibEditReal(BPoint(kLeft, 76), "minimum", 7, 1), "minimum_frame",
                         "Minimum", kLabelWidth);
    m_maximum = AddEntry(new LibEditReal(BPoint(kLeft, 98), "maximum", 7, 1), "maximum_frame",
                         "Maximum", kLabelWidth);
    m_places->SetMinMax(0, 6);
    // The two ranges overlap, so they alone do not keep the limits in order: 500 as minimum and
    // 200 as maximum both lie within them, and GetProperty has to compare the two.
    m_minimum->SetMinMax(-32000, 30000);
    m_maximum->SetMinMax(-30000, 32000);
}

void PropertyNumericView::SetDecimalSeparator(char separator) {
    m_minimum->SetDecimalSeparator(separator);
    m_maximum->SetDecimalSeparator(separator);
}

void PropertyNumericView::SetProperty(const BMessage& settings) {
    m_places->SetValue(settings.HasInt16("places") ? settings.FindInt16("places") : 2);
    // Without a prefix or suffix in the settings, the entry keeps the text it has.
    if (const char* prefix = settings.FindString("prefix"))
        m_prefix->SetText(prefix);
    if (const char* suffix = settings.FindString("suffix"))
        m_suffix->SetText(suffix);
    m_minimum->SetValue(settings.HasFloat("min") ? settings.FindFloat("min") : -100);
    m_maximum->SetValue(settings.HasFloat("max") ? settings.FindFloat("max") : 1000);
}

bool PropertyNumericView::GetProperty(BMessage& settings) {
    const double minimum = m_minimum->Value();
    const double maximum = m_maximum->Value();
    // Compared before the first Add call, so a refusal leaves the message untouched. Equal limits
    // are refused as well, for example 5 and 5.
    if (maximum <= minimum) {
        LibError("The minimum value needs to be less than the maximum value.");
        return false;
    }
    settings.AddInt16("places", static_cast<int16>(m_places->Value()));
    settings.AddString("prefix", m_prefix->Text());
    settings.AddString("suffix", m_suffix->Text());
    settings.AddFloat("min", static_cast<float>(minimum));
    settings.AddFloat("max", static_cast<float>(maximum));
    return true;
}

PropertyBooleanView::PropertyBooleanView(BRect frame) : PropertyView(frame, "PropertyBooleanView") {
    m_on = AddEntry(new LibEditEntry(BPoint(60, 10), 80, "on"), "on_frame", "True", 50);
    m_off = AddEntry(new LibEditEntry(BPoint(60, 32), 80, "off"), "off_frame", "False", 50);
}

void PropertyBooleanView::SetProperty(const BMessage& settings) {
    // String 0 is the text for true and string 1 the text for false; GetProperty adds them in that
    // order.
    const bool given = settings.HasString("choice");
    m_on->SetText(given ? settings.FindString("choice", 0) : "Yes");
    m_off->SetText(given ? LibString(settings.FindString("choice", 1)).String() : "No");
}

bool PropertyBooleanView::GetProperty(BMessage& settings) {
    settings.AddString("choice", m_on->Text());
    settings.AddString("choice", m_off->Text());
    return true;
}

PropertyChoiceView::PropertyChoiceView(BRect frame)
    : PropertyView(frame, "PropertyChoiceView"),
      m_choices(new LibTextView(BRect(10, 10, 156, 115), "choices")) {
    AddChild(new BScrollView("scroll", m_choices, B_FOLLOW_LEFT | B_FOLLOW_TOP, 0, false, true));
}

void PropertyChoiceView::SetProperty(const BMessage& settings) {
    LibString text;
    for (int32 index = 0; const char* choice = settings.FindString("choice", index); ++index) {
        if (!text.IsEmpty())
            text += '\n';
        text += choice;
    }
    m_choices->SetText(text);
}

bool PropertyChoiceView::GetProperty(BMessage& settings) {
    // Takes one line a pass. On the last line find gives npos, so substr takes the remainder, and
    // std::min keeps remove_prefix within the text. "A\n\nB" adds "A", an empty choice and "B",
    // while a single newline after the last choice adds nothing more.
    for (std::string_view rest = m_choices->Text(); !rest.empty();) {
        const std::string_view line = rest.substr(0, rest.find('\n'));
        settings.AddString("choice", line);
        rest.remove_prefix(std::min(line.size() + 1, rest.size()));
    }
    return true;
}
