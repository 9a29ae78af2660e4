#include "translators/vcard/PrefMapList.h"

#include "model/records/ListSearch.h"
#include "platform/interface/controls/BCheckBox.h"
#include "toolkit/widgets/menus/LibMenuButton.h"

void PrefMapList::Update(LibMenuButton* source, LibMenuField* destination, BCheckBox* isDefault) {
    m_shownSource = source->Text();
    const PrefMap* row = Shown();
    // A kind that has gone from the menu must not leave the previous row's kind marked.
    const bool isConverted =
        row && row->destination != kDoNotConvert && destination->InMenu(row->destination);
    destination->SetText(isConverted ? row->destination.String() : kDoNotConvert);
    isDefault->SetValue(isConverted && row->isDefault ? B_CONTROL_ON : B_CONTROL_OFF);
    isDefault->SetEnabled(isConverted && destination->IsEnabled());
}

void PrefMapList::Adjust(LibMenuButton* source, LibMenuField* destination, BCheckBox* isDefault) {
    const bool isOn = isDefault->Value() == B_CONTROL_ON;
    if (isOn)
        SetAllDefault(false);
    if (PrefMap* row = Shown()) {
        row->destination = destination->Text();
        row->isDefault = isOn;
    }
    Update(source, destination, isDefault);
}

PrefMap* PrefMapList::Default() const {
    return FirstMatch(*this, [](const PrefMap& row) { return row.isDefault; });
}

void PrefMapList::SetAllDefault(bool isDefault) {
    for (PrefMap* row : *this)
        row->isDefault = isDefault;
}

void PrefMapList::Archive(BMessage& archive) const {
    for (const PrefMap* row : *this)
        row->Archive(archive);
}

void PrefMapList::Restore(const BMessage& archive) {
    int32 index = 0;
    for (PrefMap* row : *this)
        row->Restore(archive, index++);
}

PrefMap* PrefMapList::Shown() const {
    return FirstMatch(*this, [this](const PrefMap& row) { return row.source == m_shownSource; });
}
