/*
 * Copies the choice of exported parts between a translator and a column of check boxes. The
 * position of a box in m_boxes is the number of its part, in both directions.
 */
#pragma once

#include "platform/interface/controls/BCheckBox.h"
#include "translators/TranslatorPanel.h"

#include <span>
#include <vector>

/// A check box for each part of a record that an XML export can leave out.
template <typename Translator>
class PrefTransXmlView : public TranslatorPanelFor<Translator> {
public:
    void SetTo(Translator& translator) override {
        for (size_t part = 0; part < m_boxes.size(); ++part)
            m_boxes[part]->SetValue(translator.Parts().Has(part) ? B_CONTROL_ON : B_CONTROL_OFF);
    }

    void SetFrom(Translator& translator) override {
        for (size_t part = 0; part < m_boxes.size(); ++part)
            translator.Parts().Set(part, m_boxes[part]->Value() == B_CONTROL_ON);
    }

protected:
    /// The labels are in the order of the translator's parts.
    PrefTransXmlView(const FormatContext& context, const char* key, const char* label,
                     std::span<const char* const, Translator::kPartCount> boxLabels)
        : TranslatorPanelFor<Translator>(context, key, label) {
        // A translator made with its defaults supplies the keys that name the boxes, and then
        // their first values.
        Translator factory;
        for (size_t part = 0; part < boxLabels.size(); ++part) {
            m_boxes.push_back(this->Adopt(
                new BCheckBox(FrameOf(part), factory.Parts().Key(part), boxLabels[part], nullptr)));
        }
        // The boxes must all exist by now, since SetTo runs over m_boxes. The qualified name calls
        // this class's version.
        PrefTransXmlView::SetTo(factory);
    }

private:
    // Fills columns of seven from top to bottom. Part 8 has column 8 / 7 = 1 and row 8 % 7 = 1, so
    // its box moves 140 right and 16 down, to left 150 and top 36.
    static BRect FrameOf(size_t part) {
        constexpr size_t kRows = 7;
        constexpr float kColumnWidth = 140;
        constexpr float kRowHeight = 16;
        return BRect(10, 20, 130, 35)
            .OffsetByCopy(kColumnWidth * (part / kRows), kRowHeight * (part % kRows));
    }

    std::vector<BCheckBox*> m_boxes;
};
