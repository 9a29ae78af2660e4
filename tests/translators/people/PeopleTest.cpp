/*
 * Exports contacts as People files, whose fields live in "META:" attributes rather than in the
 * file's content, and imports them again. Records are compared through their text descriptions, so
 * a field lost or changed on the way shows up as a difference. Kinds of phone, address and e-mail
 * are settings of the translator, and must be in place before Export and Import for values to
 * return to the kind they came from.
 */
#include "translators/FormatsFixture.h"

namespace {

namespace fs = std::filesystem;
using enum MappedField;

TEST_F(Formats, PeopleReadsBackWhatItWrote) {
    const ContactData lock;
    std::vector<std::string> texts(std::begin(kAwkwardTexts), std::end(kAwkwardTexts));
    // A long value must come back uncut, unlike a file name, which is shortened.
    texts.emplace_back(300, 'l');
    for (const std::string& text : texts) {
        // Every contact has the same name, so the export must find a different file name for each,
        // or later ones would replace earlier ones.
        pimContact& contact = Add("John Quincy Smith");
        for (const MappedField field :
             {kCompany, kStreet, kCity, kState, kPostalCode, kCountry, kEmail, kUrl})
            SetMappedText(*formats, contact, field, HomeKind(field), text);
        contact.PhoneNumbers().Add(kOfficePhone, "555-1234", "12", false);
    }
    pimTranslatorPeople people;
    people.Use(&*formats);
    // This order also shapes the file names, hence "Smith, John Quincy" below; the import must
    // still put each part of the name back in its place.
    people.SetNameOrder(pimName::kLastFirstMiddle);
    people.SetWorkPhone(kOfficePhone);
    const std::string folder = HomePath("round/trip");
    ASSERT_EQ(people.Export(records, folder.c_str(), nullptr), B_OK);
    EXPECT_EQ(Imported(people, folder), DescribeAll(records));

    const BNode file((folder + "/Smith, John Quincy").c_str());
    // The attributes are written whether or not the contact has a value for them. It has no fax
    // number, yet META:fax exists with size 1, the terminating null of an empty string.
    EXPECT_EQ(std::ranges::count_if(file.AttrNames(),
                                    [](const auto& name) { return name.starts_with("META:"); }),
              13);
    attr_info empty;
    EXPECT_EQ(file.GetAttrInfo("META:fax", &empty), B_OK);
    EXPECT_EQ(empty.size, 1);
}

// A new file's People files hold the numbers and the company, not the name and e-mail alone.
TEST_F(Formats, PeopleWritesTheUsualFieldsWithTheSettingsOfANewFile) {
    const ContactData lock;
    pimContact& contact = Add("Ann Lee");
    const auto kind = [&](const auto& kinds, const char* name) { return kinds.Find(name)->Uid(); };
    const pimPhoneLocaleList& phones = store->phoneKinds.Kinds();
    contact.PhoneNumbers().Add(kind(phones, "Home"), "555 0100", "", false);
    contact.PhoneNumbers().Add(kind(phones, "Office"), "555 0101", "7", false);
    contact.PhoneNumbers().Add(kind(phones, "Office FAX"), "555 0102", "", false);
    const pimAddressLocationList& places = store->addressKinds.Kinds();
    // The company belongs to the Office address and the city to the Home address, but one People
    // file holds both. The import at the end must split them between the two addresses again.
    contact.Addresses().FindByUid(kind(places, "Office"), true)->SetCompany("Lee Rigging");
    contact.Addresses().FindByUid(kind(places, "Home"), true)->SetCity("Oslo");
    contact.Emails().Add(kind(store->emailKinds.Kinds(), "Home"), "ann@example.org", false);

    pimTranslatorPeople people;
    people.Use(&*formats);
    people.SetDefault();
    const std::string folder = HomePath("new file");
    ASSERT_EQ(people.Export(records, folder.c_str(), nullptr), B_OK);
    const BNode file((folder + "/Ann Lee").c_str());
    // Collecting the values first lets a single comparison show all differing fields at once. The
    // extension shares the number's attribute: "555 0101" with "7" becomes "555 0101 x 7".
    std::map<std::string, std::string> written;
    for (const char* name :
         {"META:company", "META:city", "META:hphone", "META:wphone", "META:fax", "META:email"}) {
        std::string text;
        EXPECT_EQ(file.ReadAttrString(name, &text), B_OK) << name;
        written[name] = text;
    }
    EXPECT_EQ(written, (std::map<std::string, std::string>{{"META:company", "Lee Rigging"},
                                                           {"META:city", "Oslo"},
                                                           {"META:hphone", "555 0100"},
                                                           {"META:wphone", "555 0101 x 7"},
                                                           {"META:fax", "555 0102"},
                                                           {"META:email", "ann@example.org"}}));
    EXPECT_EQ(Imported(people, folder), DescribeAll(records));
}

TEST_F(Formats, PeopleFilesStayInTheFolderAndReplaceOnlyEarlierOnes) {
    const ContactData lock;
    const std::string longName(300, 'n');
    for (const char* name : {"Lee", "lee", "Lee 2", "", "..", "../up", "Diary", longName.c_str()})
        Add(name);
    const std::string folder = HomePath("names");
    WriteFile(folder + "/Diary", "Dear diary");
    pimTranslatorPeople people;
    people.Use(&*formats);
    // The second round must replace the files of the first instead of adding numbered copies, so
    // the set of entries below stays the same.
    for (int round = 0; round < 2; ++round)
        ASSERT_EQ(people.Export(records, folder.c_str(), nullptr), B_OK);

    // Names that differ only in case count as equal: "lee" meets "Lee" and becomes "lee 2", so the
    // contact "Lee 2" becomes "Lee 2 2". A leading dot turns into "_" and a slash into "-", which
    // keeps "../up" inside the folder as "_.-up". Diary was there before and is no People file, so
    // the contact goes to "Diary 2". The long name is cut to 200 characters.
    EXPECT_EQ(Entries(folder),
              (std::set<std::string>{"Lee", "lee 2", "Lee 2 2", "Unnamed", "_.", "_.-up", "Diary",
                                     "Diary 2", longName.substr(0, 200)}));
    EXPECT_EQ(ReadFile(folder + "/Diary"), "Dear diary");
    // Only the file name is altered; the contact's name is read from its attribute and is still
    // "../up".
    EXPECT_EQ(Imported(people, folder + "/_.-up"), "name: |||../up|\naddress Home: |||||||\n\n");
    // The target here is a plain file, not a folder, so the export must report an error.
    EXPECT_NE(people.Export(records, (folder + "/Diary").c_str(), nullptr), B_OK);
}

TEST_F(Formats, PeopleWalksFoldersOnceAndStoresNewGroups) {
    const std::string folder = HomePath("walk");
    const std::string path = folder + "/inner/Ann";
    WriteFile(path, "");
    WriteFile(folder + "/notes.txt", "text");
    // This link leads back to the folder being walked, so a walk that did not remember where it
    // had been would go round again.
    fs::create_directory_symlink(folder, folder + "/inner/loop");
    BNode file(path.c_str());
    // These raw values are converted on import: the Latin-1 byte E9 becomes "é", "IL" becomes
    // "Illinois", and the phone text gives no number at all. The group list is split at commas and
    // trimmed; the blank entry and the second "Rowers" are dropped, while "rowers" stays as a
    // group of its own because case counts.
    file.WriteAttrString("META:name", "Ren\xE9 Lee");
    file.WriteAttrString("META:state", "IL");
    file.WriteAttrString("META:hphone", "not converted");
    file.WriteAttrString("META:group", " Rowers , ,rowers,Rowers");
    LibSetMimeType(path.c_str(), kPersonType);
    // A folder that a link brings into the walk is walked too.
    const std::string linked = HomePath("crew/Bo");
    WriteFile(linked, "");
    BNode(linked.c_str()).WriteAttrString("META:name", "Bo Oak");
    LibSetMimeType(linked.c_str(), kPersonType);
    fs::create_directory_symlink(HomePath("crew"), folder + "/crew");
    // The walk's order is the folder's own.
    const auto described = [](const pimObjects& read) {
        std::set<std::string> texts;
        for (const pimObject* record : read)
            texts.insert(Describe(static_cast<const pimContact&>(*record)));
        return texts;
    };

    pimTranslatorPeople people;
    people.Use(&*formats);
    EXPECT_EQ(people.Supported((folder + "/inner").c_str()), 1);
    EXPECT_EQ(people.Supported((folder + "/notes.txt").c_str()), 0);
    // The import runs under the store's own lock, and this test takes its ContactData lock only
    // after the restart. The records are described after it too, so the new groups' names must
    // have outlived it.
    store.Locked([&] { return people.Import(folder.c_str(), records); });
    store.Restart();
    const ContactData lock;
    EXPECT_EQ(
        described(records),
        (std::set<std::string>{
            "name: |René||Lee|\naddress Home: |||||Illinois||\ngroup: Rowers\ngroup: rowers\n",
            "name: |Bo||Oak|\naddress Home: |||||||\n"}));

    // Exporting what was read and importing it once more shows that the converted values and both
    // groups survive a full round.
    const std::string copy = HomePath("walked");
    ASSERT_EQ(people.Export(records, copy.c_str(), nullptr), B_OK);
    pimObjects again;
    people.Import(copy.c_str(), again);
    EXPECT_EQ(described(again), described(records));
}

} // namespace
