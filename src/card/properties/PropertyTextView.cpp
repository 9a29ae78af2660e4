#include "card/properties/PropertyTextView.h"

#include "platform/app/BMessage.h"
#include "toolkit/entry/LibEditInt.h"

PropertyTextView::PropertyTextView(BRect frame) : PropertyView(frame, "PropertyTextView") {
    m_length = new LibEditInt({100, 12}, "length", 2);
    AddEntry(m_length, "frame", "Characters", 90);
}

void PropertyTextView::SetProperty(const BMessage& settings) {
    m_length->SetValue(settings.HasInt32("length") ? settings.FindInt32("length") : 30);
}

bool PropertyTextView::GetProperty(BMessage& settings) {
    settings.AddInt32("length", m_length->Value());
    return true;
}
