#pragma once

#include <string>

#include "platform/interface/BView.h"
#include "platform/interface/controls/InheritedBackground.h"

/// A progress bar. Above it the label and the text stand on the left, the trailing text and the
/// trailing label on the right.
class BStatusBar : public BView {
public:
    BStatusBar(BRect frame, const char* name, const char* label = nullptr,
               const char* trailingLabel = nullptr);

    /// Back to the value 0 of 100, without texts.
    void Reset(const char* label = nullptr, const char* trailingLabel = nullptr);
    /// Advances the bar. A null text stays as it is.
    void Update(float delta, const char* text = nullptr, const char* trailingText = nullptr);
    void SetMaxValue(float max);
    void SetText(const char* text);
    void SetTrailingText(const char* text);

    float CurrentValue() const { return m_value; }
    float MaxValue() const { return m_max; }
    const char* Label() const { return m_label.c_str(); }
    const char* Text() const { return m_text.c_str(); }
    const char* TrailingText() const { return m_trailingText.c_str(); }
    const char* TrailingLabel() const { return m_trailingLabel.c_str(); }

    void AttachedToWindow() override;
    void Draw(BRect updateRect) override;

private:
    float m_value = 0;
    float m_max = 0;
    std::string m_label;
    std::string m_text;
    std::string m_trailingText;
    std::string m_trailingLabel;
    InheritedBackground m_background{*this};
};
