#pragma once

#include "translators/TranslatorPanel.h"
#include "translators/vcard/PrefMapList.h"
#include "translators/vcard/pimTranslatorVcard.h"

#include <array>

class BStringView;
class LibEditEntry;

/// Which of the user's kinds each vCard type becomes, and how an imported note is filed.
class PrefTransVcardView : public TranslatorPanelFor<pimTranslatorVcard> {
public:
    PrefTransVcardView(const FormatContext& context, const char* key, const char* label);

    void MessageReceived(BMessage* message) override;
    void PanelSaved(const char* key) override;
    using TranslatorPanelFor::Validate;
    bool Validate() override;
    void SetEnabled(bool enabled) override;

    void SetTo(pimTranslatorVcard& translator) override;
    void SetFrom(pimTranslatorVcard& translator) override;

private:
    struct LineSpec;
    static constexpr size_t kLineCount = 3;
    static const LineSpec kLines[kLineCount];

    /// The controls and rows of one map.
    struct Line {
        void Update() { rows.Update(source, destination->Field(), isDefault); }
        void Adjust() { rows.Adjust(source, destination->Field(), isDefault); }

        const LineSpec* spec = nullptr;
        PrefMapList rows;
        LibMenuButton* source = nullptr;
        BStringView* arrow = nullptr;
        KindMenu* destination = nullptr;
        BCheckBox* isDefault = nullptr;
    };

    void AddLine(Line& line, float top);
    static void BuildMap(LibMenuButton* menu, uint32 command, LinkList<PrefMap>& rows,
                         const char* label);
    void AddNotesBox(float top);
    void BuildNoteTypeMenu();

    BStringView* m_defaultCaption = nullptr;
    std::array<Line, kLineCount> m_lines;
    LibEditEntry* m_subject = nullptr;
    LibMenuButton* m_noteType = nullptr;
};
