/*
 * Builds the settings panel of the People format: a name order menu made here, and a kind menu for
 * each row of a table. SetTo and SetFrom carry the name order between menu and translator
 * themselves and leave the rows to KindRowsPanel, while Validate and SetDefault reach the row
 * menus by name.
 */
#include "translators/people/PrefTransPeopleView.h"

#include "model/records/pimPhoneLocale.h"
#include "toolkit/widgets/menus/LibMenuButton.h"
#include "translators/MenuColumn.h"

namespace {

constexpr float kDivider = 130;

using People = pimTranslatorPeople;

// The first string is the name by which Menu finds a row, so a row renamed here has to be renamed
// in Validate as well.
constexpr KindRow<People> kRows[] = {
    {"address", "Address", KindMenu::kAddresses, &People::Address, &People::SetAddress},
    {"company", "Company", KindMenu::kAddresses, &People::Company, &People::SetCompany},
    {"hphone", "Home Telephone", KindMenu::kPhones, &People::HomePhone, &People::SetHomePhone,
     pimPhoneLocale::kVoice},
    {"wphone", "Work Telephone", KindMenu::kPhones, &People::WorkPhone, &People::SetWorkPhone,
     pimPhoneLocale::kVoice},
    {"fax", "Facsimile Telephone", KindMenu::kPhones, &People::Fax, &People::SetFax,
     pimPhoneLocale::kFax},
    {"email", "E-mail", KindMenu::kEmails, &People::Email, &People::SetEmail},
};

} // namespace

PrefTransPeopleView::PrefTransPeopleView(const FormatContext& context, const char* key,
                                         const char* label)
    : KindRowsPanel(context, key, label),
      m_nameOrder(AppendMenu(*this, "name_order", "Name Order", kDivider)) {
    // An item's position is the number that SetTo and SetFrom exchange with the translator, "Last
    // First Middle" being 1, so reordering the items would change what a stored order means.
    for (const char* order : {"First Middle Last", "Last First Middle"})
        m_nameOrder->AddItem(order, new BMessage(kMappingChanged));
    AppendRows(kRows, kDivider);
}

bool PrefTransPeopleView::Validate() {
    const PhoneChoice home{Menu("hphone"), "Home"};
    const PhoneChoice work{Menu("wphone"), "Work"};
    const PhoneChoice fax{Menu("fax"), "Fax"};
    return CheckDistinct(work, home) && CheckDistinct(fax, home) && CheckDistinct(fax, work);
}

void PrefTransPeopleView::SetDefault() {
    m_nameOrder->SetItem(0);
    for (const auto& row : kRows)
        Menu(row.name)->Field()->SetItem(0);
}

void PrefTransPeopleView::SetTo(pimTranslatorPeople& translator) {
    m_nameOrder->SetItem(translator.NameOrder());
    KindRowsPanel::SetTo(translator);
}

void PrefTransPeopleView::SetFrom(pimTranslatorPeople& translator) {
    translator.SetNameOrder(m_nameOrder->CurrentSelection());
    KindRowsPanel::SetFrom(translator);
}
