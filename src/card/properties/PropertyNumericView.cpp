#include "card/properties/PropertyNumericView.h"

#include "platform/app/BMessage.h"
#include "toolkit/entry/LibEditEntry.h"
#include "toolkit/entry/LibEditInt.h"
#include "toolkit/entry/LibEditReal.h"
#include "toolkit/shell/MessageBoxes.h"

PropertyNumericView::PropertyNumericView(BRect frame) : PropertyView(frame, "PropertyNumericView") {
    constexpr float kLeft = 110;
    constexpr float kLabelWidth = 100;
    m_places = new LibEditInt({kLeft, 10}, "places", 2);
    AddEntry(m_places, "places_frame", "Decimal Places", kLabelWidth);
    m_prefix = new LibEditEntry(BPoint(kLeft, 32), 50, "prefix");
    AddEntry(m_prefix, "prefix_frame", "Prefix", kLabelWidth);
    m_suffix = new LibEditEntry(BPoint(kLeft, 54), 50, "suffix");
    AddEntry(m_suffix, "suffix_frame", "Suffix", kLabelWidth);
    m_minimum = new LibEditReal(BPoint(kLeft, 76), "minimum", 7, 1);
    AddEntry(m_minimum, "minimum_frame", "Minimum", kLabelWidth);
    m_maximum = new LibEditReal(BPoint(kLeft, 98), "maximum", 7, 1);
    AddEntry(m_maximum, "maximum_frame", "Maximum", kLabelWidth);
    m_places->SetMinMax(0, 6);
    m_minimum->SetMinMax(-32000, 30000);
    m_maximum->SetMinMax(-30000, 32000);
}

void PropertyNumericView::SetDecimalSeparator(char separator) {
    m_minimum->SetDecimalSeparator(separator);
    m_maximum->SetDecimalSeparator(separator);
}

void PropertyNumericView::SetProperty(const BMessage& settings) {
    m_places->SetValue(settings.HasInt16("places") ? settings.FindInt16("places") : 2);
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
