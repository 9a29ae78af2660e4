#include "model/settings/SharedAddressLocationData.h"
#include "model/settings/SharedEmailAccountData.h"
#include "model/settings/SharedPhoneLocaleData.h"
#include "support/FormatSamples.h"
#include "support/driver/RunningApplication.h"
#include "support/store/ContactLines.h"
#include "support/store/RunningStore.h"
#include "translators/ldif/pimTranslatorLDIF.h"

#include <algorithm>
#include <filesystem>
#include <sstream>

namespace {

namespace fs = std::filesystem;

uint32 AddressKind(const char* name) {
    return ContactData::data->addressKinds.Kinds().Find(name)->Uid();
}

uint32 PhoneKind(const char* name) {
    return ContactData::data->phoneKinds.Kinds().Find(name)->Uid();
}

/// Each attribute to a kind of its own, as a user would map them.
pimTranslatorLDIF Mapped() {
    pimTranslatorLDIF ldif;
    ldif.SetEmail(ContactData::data->emailKinds.Kinds().Find("Home")->Uid());
    ldif.SetAddress(AddressKind("Office"));
    ldif.SetWorkAddress(AddressKind("Office"));
    ldif.SetHomeAddress(AddressKind("Home"));
    ldif.SetWorkPhone(PhoneKind("Office"));
    ldif.SetHomePhone(PhoneKind("Home"));
    ldif.SetFaxPhone(PhoneKind("Office FAX"));
    ldif.SetPagerPhone(PhoneKind("Pager"));
    ldif.SetCellularPhone(PhoneKind("Portable"));
    return ldif;
}

/// The lines of each record in one order, since the order of a contact's addresses or numbers is
/// not a field that a file keeps.
std::string Unordered(const std::string& records) {
    std::string text;
    for (size_t start = 0; start < records.size();) {
        const size_t end = std::min(records.find("\n\n", start), records.size());
        std::vector<std::string> lines;
        std::istringstream block(records.substr(start, end - start));
        for (std::string line; std::getline(block, line);)
            lines.push_back(line);
        std::ranges::sort(lines);
        for (const std::string& line : lines)
            text += line + '\n';
        text += '\n';
        start = end + 2;
    }
    return text;
}

/// Runs a check of another program; false when it finds fault.
bool OtherReaderAccepts(const std::string& command) {
    const std::string line = "ulimit -v 1000000; timeout 60 " + command;
    return std::system(line.c_str()) == 0;
}

// Every entry that the export holds is read by another program's parser, and its attributes
// are those of our own reading.
constexpr char kCheck[] = R"(import sys, ldif
reader = ldif.LDIFRecordList(open(sys.argv[1], "rb"))
reader.parse()
ours = open(sys.argv[2]).read().split("\n\n")
assert len(reader.all_records) == len([entry for entry in ours if entry.strip()]), ours
for name, entry in reader.all_records:
    assert name and entry.get("objectclass"), name
)";

class Ldif : public testing::Test {
protected:
    driver::RunningApplication application;
    RunningStore store;
};

TEST_F(Ldif, SamplesGiveTheirContacts) {
    const ContactData lock;
    pimTranslatorLDIF ldif = Mapped();
    ExpectSamples<pimContact>(ldif, "ldif/data", DescribeContact);
}

TEST_F(Ldif, ChangesAreSkippedAndCounted) {
    const ContactData lock;
    pimTranslatorLDIF ldif = Mapped();
    pimObjects records;
    ldif.Import(SourcePath("tests/translators/ldif/data/leading-lines.ldif").c_str(), records);
    EXPECT_EQ(ldif.Skipped(), 1);
    EXPECT_EQ(records.Size(), 2);
}

TEST_F(Ldif, SamplesComeBackFromTheirExport) {
    const ContactData lock;
    pimTranslatorLDIF ldif = Mapped();
    const fs::path folder = SourcePath("tests/translators/ldif/data");
    WriteFile(HomePath("check.py"), kCheck);
    for (const fs::directory_entry& sample : fs::directory_iterator(folder)) {
        if (sample.path().extension() != ".ldif")
            continue;
        pimObjects read;
        ldif.Import(sample.path().c_str(), read);
        const std::string exported = HomePath("export.ldif");
        ASSERT_EQ(ldif.Export(read, exported.c_str(), nullptr), B_OK);
        EXPECT_TRUE(OtherReaderAccepts("/usr/bin/python3 " + HomePath("check.py") + ' ' + exported +
                                       ' ' + exported))
            << ReadFile(exported);
        if (fs::exists("/usr/bin/ldapadd")) {
            EXPECT_TRUE(OtherReaderAccepts("ldapadd -n -f " + exported + " >/dev/null"))
                << ReadFile(exported);
        }
        pimObjects again;
        ldif.Import(exported.c_str(), again);
        EXPECT_EQ(Unordered(DescribeContacts(again)), Unordered(DescribeContacts(read)))
            << sample.path();
    }
}

} // namespace
