/*
 * Gives a property page its panel colour and adds entries to it, each wrapped in a labelled frame
 * that becomes the child view in its place.
 */
#include "card/properties/PropertyView.h"

#include "platform/interface/Theme.h"
#include "toolkit/entry/LibEditEntry.h"
#include "toolkit/entry/LibEditFrame.h"

PropertyView::PropertyView(BRect frame, const char* name)
    : BView(frame, name, B_FOLLOW_ALL_SIDES, B_WILL_DRAW) {
    SetViewColor(theme::kPanel);
}

void PropertyView::AddEntry(LibEditEntry* entry, const char* frameName, const char* label,
                            float labelWidth) {
    entry->SetSelectAllOnFocus(true);
    AddChild(new LibEditFrame(entry, frameName, label, labelWidth));
}
