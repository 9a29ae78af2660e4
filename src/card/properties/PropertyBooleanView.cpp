#include "card/properties/PropertyBooleanView.h"

#include "foundation/text/LibString.h"
#include "platform/app/BMessage.h"
#include "toolkit/entry/LibEditEntry.h"

PropertyBooleanView::PropertyBooleanView(BRect frame) : PropertyView(frame, "PropertyBooleanView") {
    m_on = new LibEditEntry(BPoint(60, 10), 80, "on");
    AddEntry(m_on, "on_frame", "True", 50);
    m_off = new LibEditEntry(BPoint(60, 32), 80, "off");
    AddEntry(m_off, "off_frame", "False", 50);
}

void PropertyBooleanView::SetProperty(const BMessage& settings) {
    const bool given = settings.HasString("choice");
    m_on->SetText(given ? settings.FindString("choice", 0) : "Yes");
    m_off->SetText(given ? LibString(settings.FindString("choice", 1)).String() : "No");
}

bool PropertyBooleanView::GetProperty(BMessage& settings) {
    settings.AddString("choice", m_on->Text());
    settings.AddString("choice", m_off->Text());
    return true;
}
