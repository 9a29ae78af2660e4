/*
 * Lists the standard panels as rows of a table and builds them into a window. Each row pairs a
 * key, a label and a parent's key with a MakePanel instance. AddPanels calls that function and
 * hands the result to the window, finding the parent by key among the panels added so far. The
 * order of the rows is therefore both the order of the list and the order in which parents become
 * available.
 */
#include "preferences/PanelEntry.h"

#include "platform/support/BAutolock.h"
#include "preferences/LibPreferenceWindow.h"
#include "preferences/PrefGeneralView.h"
#include "preferences/calendar/PrefCalendarDailyView.h"
#include "preferences/calendar/PrefCalendarView.h"
#include "preferences/calendar/PrefEventFilterView.h"
#include "preferences/calendar/PrefEventView.h"
#include "preferences/calendar/PrefSnoozeView.h"
#include "preferences/contacts/PrefContactView.h"
#include "preferences/contacts/PrefLayoutView.h"
#include "preferences/contacts/PrefMapView.h"
#include "preferences/contacts/PrefPropertiesView.h"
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

// A parent must stand above its children: "map" names "address", which names "contact", so Map
// ends up two levels deep. Keys must be unique, because FindItem stops at the first match. The
// window also names a panel's settings file by this key, so after a change of key the file written
// under the old one is no longer read.
constexpr PanelEntry kPanels[] = {
    {"general", "General", nullptr, MakePanel<PrefGeneralView>},
    {"phone_format", "Telephone", "general", MakePanel<PrefPhoneFormatView>},
    {"modem", "Modem", "general", MakePanel<PrefDialView>},
    {"priority", "Priority", "general", MakePanel<PrefPriorityView>},
    {"emailer", "E-mailer", "general", MakePanel<PrefEmailerView>},
    {"numeric", "Numeric", "general", MakePanel<PrefNumericView>},
    {"time", "Time", "general", MakePanel<LibTimePreference>},
    {"date", "Date", "general", MakePanel<LibDatePreference>},

    {"calendar", "Calendar", nullptr, MakePanel<PrefCalendarView>},
    {"daily", "Daily", "calendar", MakePanel<PrefCalendarDailyView>},

    {"contact", "Contacts", nullptr, MakePanel<PrefContactView>},
    {"contact_format", "Format", "contact", MakePanel<PrefContactFormatView>},
    {"property", "Properties", "contact", MakePanel<PrefPropertiesView>},
    {"notes", "Notes", "contact", MakePanel<PrefNotesView>},
    {"groups", "Groups", "contact", MakePanel<PrefGroupsView>},
    {"phone_locale", "Telephones", "contact", MakePanel<PrefPhoneView>},
    {"email_accounts", "E-mails", "contact", MakePanel<PrefEmailView>},
    {"suffix", "Suffix", "contact", MakePanel<PrefSuffixView>},
    {"prefix", "Prefix", "contact", MakePanel<PrefPrefixView>},
    {"contact_layouts", "Layouts", "contact", MakePanel<PrefLayoutView>},
    {"address", "Address", "contact", MakePanel<PrefAddressView>},
    {"map", "Map", "address", MakePanel<PrefMapView>},
    {"country", "Country", "address", MakePanel<PrefCountryView>},
    {"state", "State / Province", "address", MakePanel<PrefStateView>},
    {"city", "City", "address", MakePanel<PrefCityView>},
    {"company", "Company", "address", MakePanel<PrefCompanyView>},

    {"default_events", "Events", nullptr, MakePanel<PrefEventView>},
    {"snooze", "Snooze", "default_events", MakePanel<PrefSnoozeView>},
    {"category", "Categories", "default_events", MakePanel<PrefCategoryView>},
    {"event_filters", "Filter", "default_events", MakePanel<PrefEventFilterView>},
    {"locations", "Locations", "default_events", MakePanel<PrefLocationsView>},
};

} // namespace

// The span views an array with static storage, so it stays valid for the whole run.
std::span<const PanelEntry> StandardPanels() {
    return kPanels;
}

void AddPanels(LibPreferenceWindow& window, std::span<const PanelEntry> panels,
               const WindowContext& context) {
    // Held over the whole loop, so the window handles no message while the list is half built.
    // AddPanel locks again, which the same thread may do.
    const BAutolock lock(&window);
    // FindItem answers null both for a null parent and for a key not yet added, and either puts
    // the panel at the top level. The new panel is not in the list until AddPanel runs, so the
    // order in which the two arguments are evaluated does not matter.
    for (const auto& [key, label, parent, make] : panels)
        window.AddPanel(make(context, key, label), window.FindItem(parent));
}
