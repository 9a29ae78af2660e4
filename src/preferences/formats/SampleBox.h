#pragma once

#include "platform/interface/controls/BBox.h"

class BStringView;

/// The box "Sample", in which a panel shows what its format makes of a value.
class SampleBox : public BBox {
public:
    SampleBox(BPoint leftTop, float width, const char* name);

    void SetText(const char* text);

private:
    BStringView* m_text;
};
