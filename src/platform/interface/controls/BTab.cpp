/*
 * Resolves a tab's label, draws it cut and centred in the frame the tab view hands in, and
 * destroys the page along with the tab.
 */
#include "platform/interface/controls/BTab.h"

#include <cmath>

#include "platform/interface/BView.h"
#include "platform/interface/Theme.h"

BTab::~BTab() {
    // Detached before deletion, because the selected tab's page is still a child of the container.
    if (m_page)
        m_page->RemoveSelf();
    delete m_page;
}

void BTab::SetLabel(const char* label) {
    m_label = label ? label : "";
    if (m_owner)
        m_owner->Invalidate();
}

const char* BTab::Label() const {
    if (m_label)
        return m_label->c_str();
    return m_page && m_page->Name() ? m_page->Name() : "";
}

void BTab::DrawLabel(BView* owner, BRect frame) {
    // The 4 pixels taken off leave about 2 on either side of a label that had to be cut.
    const std::string label = owner->Font().Truncated(Label(), frame.Width() - 4);
    const float left = frame.left + (frame.Width() + 1 - owner->StringWidth(label.c_str())) / 2;
    owner->SetHighColor(m_selected ? theme::kText : theme::kTextSecondary);
    owner->DrawString(label.c_str(),
                      BPoint(std::round(left), theme::CenteredBaseline(owner, frame) + 1));
}
