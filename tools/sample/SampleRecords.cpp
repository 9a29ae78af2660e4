/*
 * Fills a store with invented contacts and events drawn from fixed tables. AddRecords makes one
 * Generator, whose single random stream serves first the contacts and then the events, and at the
 * end hands the store to the caller's finish function. Each draw moves the stream on, so adding,
 * removing or reordering one changes what a seed yields from there on. The settings lists of the
 * store have a say as well, since their sizes limit some draws.
 */
#include "sample/SampleFile.h"

#include "model/settings/calendar/SharedPriorityData.h"
#include "model/settings/kinds/SharedAddressLocationData.h"
#include "model/settings/kinds/SharedEmailAccountData.h"
#include "model/settings/kinds/SharedPhoneLocaleData.h"
#include "model/settings/lists/ListSettings.h"
#include "model/settings/recordlists/SharedContactList.h"
#include "model/settings/recordlists/SharedEventList.h"
#include "model/store/ContactDataLooper.h"

#include <random>

namespace {

// Pick takes a remainder by the number of entries, so a longer or shorter table changes the
// records a seed gives.
constexpr const char* kFirstNames[] = {
    "Ada",    "Amélie", "Anders", "Björn",  "Carmen", "Chen",  "Chloë",  "Dara",  "Diego", "Élise",
    "Emeka",  "Farah",  "Grace",  "Hannah", "Imran",  "Inés",  "Jamal",  "José",  "Kaito", "Leila",
    "Łukasz", "Maya",   "Nadia",  "Noah",   "Olga",   "Óscar", "Priya",  "Quinn", "Renée", "Ruth",
    "Samuel", "Søren",  "Tomás",  "Uma",    "Victor", "Wendy", "Xavier", "Yusuf", "Zoë",   "Ольга",
};

constexpr const char* kLastNames[] = {
    "Abbott",    "Åberg",    "Alvarez",   "Bauer",    "Brennan",  "Castellanos", "Çelik",
    "Dubois",    "Dvořák",   "Eriksen",   "Fontaine", "Fujita",   "García",      "Greene",
    "Haddad",    "Holm",     "Ibrahim",   "Jansen",   "Kapoor",   "Kowalski",    "Larsen",
    "Lindqvist", "McDonald", "Moreau",    "Müller",   "Nakamura", "Nguyễn",      "Núñez",
    "O'Brien",   "Okafor",   "Østby",     "Park",     "Quintero", "Rossi",       "Schäfer",
    "Singh",     "Tanaka",   "Underwood", "Varga",    "Whitlock", "Xu",          "Yilmaz",
    "Zhang",     "Żak",
};

constexpr const char* kCompanies[] = {"Harbour Instruments", "Lantern Books",   "Northwind Ferries",
                                      "Café Méridien",       "Saltmarsh & Co.", "Kestrel Design"};
constexpr const char* kJobs[] = {"Director", "Engineer", "Accountant", "Editor", "Buyer"};
constexpr const char* kStreets[] = {"Quay Street",  "Elm Avenue",  "Rue Saint-Denis",
                                    "Orchard Lane", "Bridge Road", "Lakeshore Drive"};

// One pick supplies all of these together, so that a contact in Boston has both a Boston postal
// code and a (617) telephone number.
struct Town {
    const char* city;
    const char* state;
    const char* country;
    const char* postalCode;
    int areaCode;
};

constexpr Town kTowns[] = {
    {"Boston", "MA", "United States", "02134", 617},
    {"Portland", "OR", "United States", "97205", 503},
    {"San José", "CA", "United States", "95113", 408},
    {"Toronto", "ON", "Canada", "M5J 2N8", 416},
    {"Montréal", "QC", "Canada", "H2X 3K8", 514},
    {"Halifax", "NS", "Canada", "B3J 1S9", 902},
};

constexpr const char* kNotes[] = {
    "Asked for the new catalogue; call again before the summer holidays.",
    "Met at the spring fair. Prefers e-mail.",
    "Out of the office on Fridays.",
};

constexpr const char* kPlaces[] = {"Room 2", "Café Méridien", "Town hall", "The workshop", ""};
// Repeat rules in the vCalendar 1.0 grammar: a frequency with its interval, weekdays if any, then
// the number of times. D14 #6 is every 14 days, six times, and #0 means without end.
constexpr const char* kRules[] = {"D1 #5", "W1 #12", "W2 #0", "W1 MO TH #16", "D14 #6"};

struct Happening {
    pimEventType type;
    const char* title;
};

/// The first six are one of each type.
constexpr Happening kHappenings[] = {
    {kEventAppointment, "Design review"},  {kEventToDo, "Send the invoices"},
    {kEventCall, "Call the printer"},      {kEventHoliday, "Harbour Day"},
    {kEventSpecial, "Zoë's birthday"},     {kEventLaunch, "Open the weekly report"},
    {kEventAppointment, "Dentist"},        {kEventAppointment, "Lunch with Renée"},
    {kEventAppointment, "Budget meeting"}, {kEventToDo, "Renew the passport"},
    {kEventAppointment, "Choir practice"}, {kEventCall, "Order more paper"},
    {kEventAppointment, "Site visit"},
};

class Generator {
public:
    Generator(ContactDataLooper& store, uint32 seed) : m_store(store), m_random(seed) {}

    // The record is filled in place after Create; nothing adds it to the list later.
    void AddContact() {
        pimContact& contact = *m_store.contacts.Create();
        contact.Name().SetFirst(Pick(kFirstNames));
        LibString last = Pick(kLastNames);
        if (Below(5) == 0)
            last.Append("-").Append(Pick(kLastNames));
        contact.Name().SetLast(last);

        const Town& town = Pick(kTowns);
        pimAddressLocationList& addressKinds = m_store.addressKinds.Kinds();
        contact.Addresses().SetDefault(addressKinds.DefaultUid());
        // Looks at the first two kinds at most. The default kind, if among them, is always filled,
        // and another kind about half the time.
        for (int32 index = 0; index < std::min(addressKinds.Size(), 2); ++index) {
            const uint32 kind = addressKinds.Get(index)->Uid();
            if (kind == addressKinds.DefaultUid() || Below(2) == 0)
                FillAddress(*contact.Addresses().FindByUid(kind, true), town);
        }

        pimPhoneLocaleList& phoneKinds = m_store.phoneKinds.Kinds();
        for (int32 index = 0; index < std::min(phoneKinds.Size(), 2); ++index) {
            LibString number;
            // The number is padded to four digits, so a draw of 42 in Toronto gives (416)
            // 555-0042.
            number.Formatted("(%d) 555-%04" PRId32, town.areaCode, Below(10'000));
            contact.PhoneNumbers().Add(phoneKinds.Get(index)->Uid(), number, "", index == 0);
        }
        // Must follow SetLast, because the address is built from the last name. Without any e-mail
        // kind the contact gets no address.
        if (const pimEmailAccount* kind = m_store.emailKinds.Kinds().Get(0))
            contact.Emails().Add(kind->Uid(), MailAddress(contact), true);

        pimNote& note = *contact.Notes().Create();
        note.SetSubject("First meeting");
        note.SetType("Meeting");
        note.SetText(Pick(kNotes));
    }

    void AddEvent(size_t index) {
        // The 13 happenings are taken in turn, so event 13 is a design review again, like event 0.
        const Happening& happening = kHappenings[index % std::size(kHappenings)];
        pimEvent& event = *m_store.events.Create();
        event.SetType(happening.type);
        event.SetTitle(happening.title);
        event.SetLocation(happening.type == kEventAppointment ? Pick(kPlaces) : "");
        event.SetPriority(Below(m_store.priorities.Priorities().Size()));
        // The test is needed because Below gives 0 for an empty list too, and there would be no
        // item 0 to get.
        if (LibStringList& all = m_store.categories.Strings(); !all.IsEmpty())
            event.SetCategory(*all.Get(Below(all.Size())));

        // The draw is 0 to 730, so the days run from -365 to 365, both included.
        const int32 daysAhead = Below(731) - 365;
        // Starts fall between 8:00 and 17:30 and events last one or two hours, so the latest ends
        // at 19:30 and none crosses midnight.
        const int32 hour = 8 + Below(10);
        const int32 minute = 30 * Below(2);
        event.SetStartDate(m_today + daysAhead);
        event.SetRepeatStart(event.StartDate());
        event.SetStartTime(hour, minute, 0);
        event.SetEndTime(hour + 1 + Below(2), minute, 0);
        // Of the events more than two weeks past, about nine in ten are completed. For later ones
        // the second draw is not made at all.
        if (daysAhead < -14 && Below(10) != 0)
            event.SetStatus(kStatusCompleted);
        // Events 9, 19, 29 and so on repeat; an all-day one does so yearly without end.
        if (index % 10 == 9)
            event.SetRepeatCycle(event.IsAllDay() ? "YM1 #0" : Pick(kRules));
    }

private:
    // Gives 0 to limit - 1, and 0 for a limit that is not positive, which avoids a division by
    // zero. The standard fixes the output of mt19937 but not that of its distributions, so a plain
    // remainder keeps a seed's draws independent of the library in use.
    int32 Below(int32 limit) { return limit > 0 ? static_cast<int32>(m_random() % limit) : 0; }

    template <typename Item, size_t Count>
    const Item& Pick(const Item (&items)[Count]) {
        return items[Below(Count)];
    }

    void FillAddress(pimAddress& address, const Town& town) {
        address.SetCompany(Pick(kCompanies));
        address.SetTitle(Pick(kJobs));
        // Drawn in a statement of its own, because the order in which arguments are evaluated is
        // not fixed. With both draws in one call, the house and the street could swap their
        // numbers between compilers.
        const int32 house = 1 + Below(1200);
        address.SetStreet1(LibString().Formatted("%" PRId32 " %s", house, Pick(kStreets)));
        address.SetCity(town.city);
        address.SetState(town.state);
        address.SetCountry(town.country);
        address.SetPostalCode(town.postalCode);
    }

    static LibString MailAddress(const pimContact& contact) {
        LibString address;
        // Setting bit 0x20 makes an ASCII capital small. Bytes of accented letters lie outside a
        // to z and drop out with the punctuation, so Müller becomes mller and O'Brien becomes
        // obrien. The uid that follows tells namesakes apart.
        for (const char letter : contact.Name().Last().View()) {
            if (const char lower = static_cast<char>(letter | 0x20); lower >= 'a' && lower <= 'z')
                address += lower;
        }
        address += contact.Uid();
        address += "@example.org";
        return address;
    }

    ContactDataLooper& m_store;
    std::mt19937 m_random;
    // Set once for the generator, so a run that passes midnight still lays its events around one
    // day.
    const LibDate m_today;
};

} // namespace

void sample::AddRecords(ContactDataLooper& store, const Content& content) {
    Generator generator(store, content.seed);
    // Contacts draw first, so asking for more events leaves the contacts of a seed as they were,
    // while asking for more contacts changes the events.
    for (int32 index = 0; index < content.contacts; ++index)
        generator.AddContact();
    for (int32 index = 0; index < content.events; ++index)
        generator.AddEvent(index);
    // Calling an empty std::function would throw.
    if (content.finish)
        content.finish(store);
}
