/*
 * Builds the settings panel that links LDIF attributes to the kinds of e-mail, address and phone
 * number they stand for. The table supplies the rows and the translator's getters and setters, and
 * Validate compares the phone menus by the same keys.
 */
#include "translators/ldif/PrefTransLDIFView.h"

#include "model/records/pimPhoneLocale.h"

namespace {

constexpr float kDivider = 135;

using Ldif = pimTranslatorLDIF;

// A key changed here has to change in Validate too, which finds the phone menus by it. Only the
// phone rows name a pimPhoneLocale type.
constexpr KindRow<Ldif> kRows[] = {
    {"email", "E-mail", KindMenu::kEmails, &Ldif::Email, &Ldif::SetEmail},
    {"address", "Address", KindMenu::kAddresses, &Ldif::Address, &Ldif::SetAddress},
    {"work_organization", "Work Organization", KindMenu::kAddresses, &Ldif::WorkAddress,
     &Ldif::SetWorkAddress},
    {"home_address", "Home Address", KindMenu::kAddresses, &Ldif::HomeAddress,
     &Ldif::SetHomeAddress},
    {"work_phone", "Work Telephone", KindMenu::kPhones, &Ldif::WorkPhone, &Ldif::SetWorkPhone,
     pimPhoneLocale::kVoice},
    {"home_phone", "Home Telephone", KindMenu::kPhones, &Ldif::HomePhone, &Ldif::SetHomePhone,
     pimPhoneLocale::kVoice},
    {"fax", "Facsimile Telephone", KindMenu::kPhones, &Ldif::FaxPhone, &Ldif::SetFaxPhone,
     pimPhoneLocale::kFax},
    {"pager", "Pager Telephone", KindMenu::kPhones, &Ldif::PagerPhone, &Ldif::SetPagerPhone,
     pimPhoneLocale::kPager},
    {"cellular", "Cellular Telephone", KindMenu::kPhones, &Ldif::CellularPhone,
     &Ldif::SetCellularPhone, pimPhoneLocale::kVoice},
};

} // namespace

PrefTransLDIFView::PrefTransLDIFView(const FormatContext& context, const char* key,
                                     const char* label)
    : KindRowsPanel(context, key, label) {
    AppendRows(kRows, kDivider);
}

bool PrefTransLDIFView::Validate() {
    const PhoneChoice phones[] = {
        {Menu("work_phone"), "Work"}, {Menu("home_phone"), "Home"},   {Menu("fax"), "Facsimilie"},
        {Menu("pager"), "Pager"},     {Menu("cellular"), "Cellular"},
    };
    for (size_t first = 0; first < std::size(phones); ++first) {
        // Starting after `first` compares each of the ten pairs once, and the first clash ends the
        // check. Two attributes with one phone kind would both export the same number.
        for (size_t second = first + 1; second < std::size(phones); ++second) {
            if (!CheckDistinct(phones[first], phones[second]))
                return false;
        }
    }
    return true;
}
