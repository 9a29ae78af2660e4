/*
 * Remembers the colour last handed to a view, so that a later attach can tell it from one set by
 * somebody else.
 */
#include "platform/interface/controls/InheritedBackground.h"

#include "platform/interface/BView.h"
#include "platform/interface/Theme.h"

InheritedBackground::InheritedBackground(BView& view) : m_inherited(theme::kPanel) {
    view.SetViewColor(m_inherited);
    view.SetLowColor(m_inherited);
    view.SetHighColor(theme::kText);
}

void InheritedBackground::Adopt(BView& view) {
    const BView* parent = view.Parent();
    // A view colour that differs from the remembered one was chosen elsewhere and stays.
    if (parent && view.ViewColor() == m_inherited && parent->ViewColor() != B_TRANSPARENT_COLOR) {
        m_inherited = parent->ViewColor();
        view.SetViewColor(m_inherited);
    }
    if (view.ViewColor() != B_TRANSPARENT_COLOR)
        view.SetLowColor(view.ViewColor());
}
