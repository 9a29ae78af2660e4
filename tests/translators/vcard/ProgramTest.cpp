#include "model/Commands.h"
#include "model/events/pimEvent.h"
#include "model/records/pimContact.h"
#include "model/settings/SharedAddressLocationData.h"
#include "model/settings/SharedCityData.h"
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

TEST(VcardProgram, ACardComesInOnceEachMapHasADefault) {
    const RunningPlanner planner;
    const std::string path = HomePath("cards/Ann.vcf");
    WriteFile(path, "BEGIN:VCARD\nVERSION:2.1\nN:Lee;Ann\n"
                    "ADR;HOME:;;1 Main St=0D=0AApt 2;Springfield;IL;AB1 2CD;USA\nEND:VCARD\n");
    BWindow* window = OpenImport(planner, "Contacts…", path);
    Click(window, "apply");
    EXPECT_EQ(AnswerAlert("OK"),
              "One Telephone source needs to be specified as the default.  Please select one.");

    PickFromField(window, "vcard/address", "Home");
    PickFromField(window, "vcard/adr_dest", "Home");
    PickFromField(window, "vcard/phone_dest", "Office");
    Click(window, "vcard/phone_default");
    PickFromField(window, "vcard/email_dest", "Home");
    Click(window, "vcard/email_default");
    Click(window, "apply");
    planner.Settle();

    const pimContact contact(planner.Stored(KIND_CONTACT, 1));
    ASSERT_EQ(contact.Addresses().Size(), 1);
    const pimAddress& address = **contact.Addresses().begin();
    EXPECT_EQ(address.Uid(),
              planner.Locked([&] { return planner->addressKinds.Kinds().Find("Home")->Uid(); }));
    EXPECT_EQ(address.Street1(), "1 Main St");
    EXPECT_EQ(address.Street2(), "Apt 2");
    EXPECT_EQ(address.State(), "Illinois");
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
    EXPECT_EQ(event.NumberOfDays(), 2);
    EXPECT_EQ(event.Reminder().NotifyMinutes(), 75);
    EXPECT_TRUE(event.Reminder().Alert().IsActive());
}

} // namespace
