#include "card/properties/PropertyChoiceView.h"

#include "foundation/text/LibString.h"
#include "platform/app/BMessage.h"
#include "platform/interface/controls/BScrollView.h"
#include "toolkit/widgets/entries/LibTextView.h"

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
    for (std::string_view rest = m_choices->Text(); !rest.empty();) {
        const std::string_view line = rest.substr(0, rest.find('\n'));
        settings.AddString("choice", line);
        rest.remove_prefix(std::min(line.size() + 1, rest.size()));
    }
    return true;
}
