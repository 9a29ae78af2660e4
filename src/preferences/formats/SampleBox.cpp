#include "preferences/formats/SampleBox.h"

#include "platform/interface/controls/BStringView.h"
#include "toolkit/shell/LibLayout.h"

SampleBox::SampleBox(BPoint leftTop, float width, const char* name)
    : BBox(LibRect(leftTop.x, leftTop.y, width, 38), name),
      m_text(new BStringView(LibRect(10, 16, width - 20, 15), "sample", "")) {
    SetLabel("Sample");
    AddChild(m_text);
}

void SampleBox::SetText(const char* text) {
    m_text->SetText(text);
}
