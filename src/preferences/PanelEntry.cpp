#include "preferences/PanelEntry.h"

#include "platform/support/BAutolock.h"
#include "preferences/LibPreferenceWindow.h"
#include "preferences/PrefGeneralView.h"
#include "preferences/formats/LibDatePreference.h"
#include "preferences/formats/LibTimePreference.h"
#include "preferences/formats/PrefNumericView.h"
#include "preferences/lists/PrefAddressView.h"
#include "preferences/lists/PrefContactFormatView.h"
#include "preferences/lists/PrefEmailView.h"
#include "preferences/lists/PrefGroupsView.h"
#include "preferences/lists/PrefPriorityView.h"
#include "preferences/lists/StringCodePanels.h"
#include "preferences/lists/StringListPanels.h"
#include "preferences/services/PrefDialView.h"
#include "preferences/services/PrefEmailerView.h"
#include "preferences/services/PrefPhoneFormatView.h"
#include "preferences/services/PrefPhoneView.h"

namespace {

constexpr PanelEntry kPanels[] = {
    {"general", "General", nullptr, MakePanel<PrefGeneralView>},
    {"phone_format", "Telephone", "general", MakePanel<PrefPhoneFormatView>},
    {"modem", "Modem", "general", MakePanel<PrefDialView>},
    {"priority", "Priority", "general", MakePanel<PrefPriorityView>},
    {"emailer", "E-mailer", "general", MakePanel<PrefEmailerView>},
    {"numeric", "Numeric", "general", MakePanel<PrefNumericView>},
    {"time", "Time", "general", MakePanel<LibTimePreference>},
    {"date", "Date", "general", MakePanel<LibDatePreference>},

    {"contact_format", "Format", "contact", MakePanel<PrefContactFormatView>},
    {"notes", "Notes", "contact", MakePanel<PrefNotesView>},
    {"groups", "Groups", "contact", MakePanel<PrefGroupsView>},
    {"phone_locale", "Telephones", "contact", MakePanel<PrefPhoneView>},
    {"email_accounts", "E-mails", "contact", MakePanel<PrefEmailView>},
    {"suffix", "Suffix", "contact", MakePanel<PrefSuffixView>},
    {"prefix", "Prefix", "contact", MakePanel<PrefPrefixView>},
    {"address", "Address", "contact", MakePanel<PrefAddressView>},
    {"country", "Country", "address", MakePanel<PrefCountryView>},
    {"state", "State / Province", "address", MakePanel<PrefStateView>},
    {"city", "City", "address", MakePanel<PrefCityView>},
    {"company", "Company", "address", MakePanel<PrefCompanyView>},

    {"category", "Categories", "default_events", MakePanel<PrefCategoryView>},
    {"locations", "Locations", "default_events", MakePanel<PrefLocationsView>},
};

} // namespace

std::span<const PanelEntry> StandardPanels() {
    return kPanels;
}

void AddPanels(LibPreferenceWindow& window, std::span<const PanelEntry> panels) {
    const BAutolock lock(&window);
    for (const auto& [key, label, parent, make] : panels)
        window.AddPanel(make(key, label), window.FindItem(parent));
}
