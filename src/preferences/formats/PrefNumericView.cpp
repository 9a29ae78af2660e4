#include "preferences/formats/PrefNumericView.h"

#include "preferences/formats/SampleBox.h"
#include "preferences/formats/SeparatorItems.h"
#include "toolkit/shell/MessageBoxes.h"

namespace {

constexpr uint32 kFormatChanged = 'cnum';
constexpr int32 kNoneItem = 0;
constexpr float kDivider = 150;

} // namespace

PrefNumericView::PrefNumericView(const WindowContext& context, const char* key, const char* label)
    : SettingsPanel(context, context.numeric, key, label),
      m_thousands(
          Adopt(new LibMenuButton({10, 18}, "thousands_sep", "Thousand Separator", kDivider, 100))),
      m_decimal(Adopt(new LibMenuButton({10, m_thousands->Frame().bottom + 2}, "decimal_sep",
                                        "Decimal Separator", kDivider, 100))),
      m_sample(Adopt(new SampleBox({10, 80}, 246, "frame"))) {
    m_thousands->AddItem("None", new BMessage(kFormatChanged));
    for (LibMenuButton* menu : {m_thousands, m_decimal})
        AddSeparators(*menu, {kComma, kPeriod, kSpace}, kFormatChanged);
    SetDefault();
}

void PrefNumericView::MessageReceived(BMessage* message) {
    if (message->what != kFormatChanged)
        return;
    UpdateSample();
    Dirty(true);
}

bool PrefNumericView::Validate() {
    qLocaleNumeric format;
    SetFrom(format);
    if (!format.ShowsThousands() || format.GetThousands() != format.GetDecimal())
        return true;
    LibWarning("Please do not use the same character for both seperators.");
    return false;
}

void PrefNumericView::SetDefault() {
    qLocaleNumeric format;
    format.SetShowThousands(true);
    SetTo(format);
}

void PrefNumericView::SetTo(const qLocaleNumeric& format) {
    if (format.ShowsThousands())
        MarkSeparator(*m_thousands, format.GetThousands());
    else
        m_thousands->SetItem(kNoneItem);
    MarkSeparator(*m_decimal, format.GetDecimal());
    UpdateSample();
}

void PrefNumericView::SetFrom(qLocaleNumeric& format) const {
    format.SetShowThousands(m_thousands->CurrentSelection() != kNoneItem);
    if (format.ShowsThousands())
        format.SetThousands(MarkedSeparator(*m_thousands));
    format.SetDecimal(MarkedSeparator(*m_decimal));
}

void PrefNumericView::UpdateSample() {
    qLocaleNumeric format;
    SetFrom(format);
    m_sample->SetText(format.Format(3652708.5));
}
