/*
 * Runs the whole planner, imports a file through its menu and checks the record that ends up in
 * the store. Both tests write a file, let OpenImport bring up the window with that file chosen,
 * click "apply" and wait for the planner to settle before they read record 1.
 */
#include "model/Commands.h"
#include "model/events/pimEvent.h"
#include "model/records/pimContact.h"
#include "model/settings/kinds/SharedAddressLocationData.h"
#include "model/settings/kinds/SharedEmailAccountData.h"
#include "model/settings/kinds/SharedPhoneLocaleData.h"
#include "model/settings/lists/ListSettings.h"
#include "support/TestPaths.h"
#include "support/planner/RunningPlanner.h"

#include <gtest/gtest.h>

namespace {

using namespace driver;

/// Leaves the window waiting for Import.
BWindow* OpenImport(const RunningPlanner& planner, const char* item, const std::string& path) {
    PickMenuItem(planner.Window(), {"File", "Import", item});
    BWindow* window = WaitForWindow("Import");
    Click(window, "select_file");
    ChooseFile(path);
    return window;
}

TEST(VcardProgram, ACardComesInWholeWithTheSettingsOfANewFile) {
    const RunningPlanner planner;
    const std::string path = HomePath("cards/Ann.vcf");
    // The street holds an encoded line break, =0D=0A, without naming an encoding. It still has to
    // split into "1 Main St" and "Apt 2", and the state "IL" has to become "Illinois".
    WriteFile(path, "BEGIN:VCARD\nVERSION:2.1\nN:Lee;Ann\nTEL;WORK;VOICE:555-1\nTEL;CELL:555-2\n"
                    "EMAIL;INTERNET:ann@example.com\n"
                    "ADR;HOME:;;1 Main St=0D=0AApt 2;Springfield;IL;AB1 2CD;USA\nEND:VCARD\n");
    Click(OpenImport(planner, "Contacts…", path), "apply");
    planner.Settle();

    const pimContact contact(planner.Stored(KIND_CONTACT, 1));
    const auto kind = [&](auto& settings, const char* name) {
        // The kinds belong to the running planner, so each lookup takes its lock and brings back
        // only the uid.
        return planner.Locked([&] { return settings.Kinds().Find(name)->Uid(); });
    };
    ASSERT_EQ(contact.PhoneNumbers().Size(), 2);
    EXPECT_EQ((*contact.PhoneNumbers().begin())->Uid(), kind(planner->phoneKinds, "Office"));
    EXPECT_EQ(contact.PhoneNumbers().FindByUid(kind(planner->phoneKinds, "Portable"))->Number(),
              "555-2");
    ASSERT_EQ(contact.Emails().Size(), 1);
    EXPECT_EQ((*contact.Emails().begin())->Account(), kind(planner->emailKinds, "Home"));
    ASSERT_EQ(contact.Addresses().Size(), 1);
    const pimAddress& address = **contact.Addresses().begin();
    EXPECT_EQ(address.Uid(), kind(planner->addressKinds, "Home"));
    EXPECT_EQ(address.Street1(), "1 Main St");
    EXPECT_EQ(address.Street2(), "Apt 2");
    EXPECT_EQ(address.State(), "Illinois");
    // The import also adds the city to the list of known cities.
    EXPECT_TRUE(planner.Locked([&] { return planner->cities.Strings().InList("Springfield"); }));
}

TEST(VcardProgram, AnEventKeepsItsDaysAndItsReminder) {
    const RunningPlanner planner;
    const std::string path = HomePath("events/regatta.vcs");
    WriteFile(path, "BEGIN:VCALENDAR\nVERSION:1.0\nBEGIN:VEVENT\nSUMMARY:Regatta\n"
                    "DTSTART:20010829T100000\nDTEND:20010831T170000\nDALARM:20010829T084500\n"
                    "END:VEVENT\nEND:VCALENDAR\n");
    Click(OpenImport(planner, "Events…", path), "apply");
    planner.Settle();
    const pimEvent event(planner.Stored(KIND_EVENT, 1));
    EXPECT_EQ(event.Title(), "Regatta");
    // From 29 to 31 August is 2: the days from start to end are counted, not the three dates
    // touched.
    EXPECT_EQ(event.NumberOfDays(), 2);
    // The alarm at 08:45 comes 75 minutes before the start at 10:00.
    EXPECT_EQ(event.Reminder().NotifyMinutes(), 75);
    EXPECT_TRUE(event.Reminder().Alert().IsActive());
}

} // namespace
