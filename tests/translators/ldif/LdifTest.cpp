/*
 * Feeds LDIF text to the translator and compares the contacts it makes, then exports contacts and
 * compares the lines it writes. Most tests use the fixture's store and MappedLdif, whose chosen
 * kinds decide which attributes become emails, phones and addresses, and hold a ContactData while
 * they do. Two tests close the circle: one reads an export back with the same translator, the
 * other lets a Python reader judge it. The last test replaces the store by a settings object of
 * its own.
 */
#include "support/FormatSettings.h"
#include "translators/FormatsFixture.h"

namespace {

namespace fs = std::filesystem;
using enum MappedField;

TEST_F(Formats, LdifSamplesAndScores) {
    const ContactData lock;
    pimTranslatorLDIF ldif = MappedLdif();
    ExpectSamples<pimContact>(ldif, "ldif/data", Describe);

    pimTranslatorLDIF factory;
    factory.Use(&*formats);
    // No kinds are set on this translator, so the mail, company and phone lines have nowhere to go
    // and only the name remains. The text also starts with a byte order mark, has an empty "dn:"
    // and lacks a final line break, none of which may lose the entry.
    EXPECT_EQ(ImportText<pimContact>(factory,
                                     "\xEF\xBB\xBF"
                                     "dn:\ncn: Lee\nmail: a@b\no: Mill\nhomephone: 1",
                                     Describe),
              "name: |||Lee|\n\n");

    // Contents and extension both count. The first text needs no "dn:" line and may write "Cn" in
    // any case; the second has a fitting extension but no attribute besides its name; the third
    // has a good attribute under a foreign extension.
    const std::tuple<const char*, const char*, float> cases[] = {
        {"a.txt", "sn: Lee\n\nCn: Ann", 1}, {"a.ldif", "dn: o=x\n", 0}, {"a.vcf", "cn: Ann", 0}};
    for (const auto& [name, text, score] : cases) {
        WriteFile(HomePath(name), text);
        EXPECT_EQ(ldif.Supported(HomePath(name).c_str()), score) << name;
    }
}

// A directory writes an address as its lines, and the parts again where it has them; a second
// value of a part the card shows once is kept in a note.
TEST_F(Formats, LdifReadsWrittenOutAddressesAndKeepsSecondValues) {
    const ContactData lock;
    pimTranslatorLDIF ldif = MappedLdif();
    // An address is shown as company, title, department, street, city, state, postal code and
    // country. In the first case the postal address matches the street and city regardless of
    // case, so it adds only "Illinois" and 62701, and "springfield" keeps its spelling. "$" parts
    // the lines and "\24" stands for a real dollar sign. A last line that does not end in a known
    // state and code is not split: all lines stay in the street. A lone line is kept whole too,
    // even if it could be split, and the empty one after its "$" is dropped.
    const std::pair<const char*, const char*> cases[] = {
        {"street: 1 Main St\nl: springfield\npostalAddress: 1 MAIN ST$Springfield, IL 62701",
         "address Home: |||1 Main St|springfield|Illinois|62701|\n"},
        {"postalAddress: Pier 4$Toronto, ON M5V2T6\npostalAddress: PO Box 7 \\24 12$Springfield, "
         "Illinois  62705-0007",
         "address Home: |||Pier 4|Toronto|Ontario|M5V2T6|\n"
         "address Home: |||PO Box 7 $ 12|Springfield|Illinois|62705-0007|\n"},
        {"postalAddress: 9 Lock Lane$Henley-on-Thames$RG9 1AA",
         "address Home: |||9 Lock Lane¶Henley-on-Thames, RG9 1AA||||\n"},
        {"postalAddress: Springfield IL 62701$", "address Home: |||Springfield IL 62701||||\n"},
        {"o: Tide Mill\no: TIDE MILL\no: Pilots\nst: IL\nst: Illinois\nst: Ohio",
         "address Home: Tide Mill|||||Illinois||\nnote: Company: Pilots¶State / Province: Ohio\n"},
        {"mozillaNickname: Annie\nxmozillanickname: Annie", "note: Nickname: Annie\n"},
    };
    // Repeats are told by meaning, not by spelling: "TIDE MILL" and "Illinois" repeat the values
    // before them and vanish, while "Pilots" and "Ohio" differ and go to the note.
    for (const auto& [lines, expected] : cases) {
        EXPECT_EQ(
            ImportText<pimContact>(ldif, std::string("dn: cn=Ann\nsn: Lee\n") + lines, Describe),
            "name: |||Lee|\n" + std::string(expected) + '\n')
            << lines;
    }
}

// Directories write a number's extension in many ways; only digits after "x" or "ext" are one,
// and a number that holds words is kept as it stands.
TEST_F(Formats, LdifTakesAnExtensionOnlyWhereTheNumberHasOne) {
    const ContactData lock;
    pimTranslatorLDIF ldif = MappedLdif();
    // The text after "|" is the extension. "(Max)" holds an "x", but no digits follow it, and
    // "Durchwahl" is not one of the accepted words, so both numbers stay whole.
    const std::pair<const char*, const char*> cases[] = {
        {"555-1234 x 12", "555-1234|12"},
        {"+44 20 7946 0000 ext. 9", "+44 20 7946 0000|9"},
        {"+1 408 555 0100 (Max)", "+1 408 555 0100 (Max)|"},
        {"+49 30 1234 5679 Durchwahl -0", "+49 30 1234 5679 Durchwahl -0|"},
        {"1-800-FLOWERS", "1-800-FLOWERS|"},
    };
    for (const auto& [written, read] : cases) {
        EXPECT_EQ(
            ImportText<pimContact>(
                ldif, std::string("dn: cn=Ann\nsn: Lee\ntelephoneNumber: ") + written, Describe),
            "name: |||Lee|\nphone Office: " + std::string(read) + "\n\n")
            << written;
    }
}

// Address books write a birthday as three attributes. The card's Birthday takes a whole date;
// what makes none stays readable in a note.
TEST_F(Formats, LdifReadsTheBirthdayOfAnAddressBook) {
    const ContactData lock;
    pimTranslatorLDIF ldif = MappedLdif();
    WriteFile(HomePath("a.ldif"), "dn: cn=Ann\nsn: Lee\nbirthyear: 1984\nbirthmonth: 07\n"
                                  "birthday: 21\n");
    ldif.Import(HomePath("a.ldif").c_str(), records);
    // The checks of size come first and stop the test, since the lines after them read the first
    // element.
    ASSERT_EQ(records.Size(), 1);
    const auto& properties = static_cast<pimContact*>(*records.begin())->Properties();
    ASSERT_EQ(properties.Size(), 1);
    EXPECT_EQ((*properties.begin())->Label(), "Birthday");
    // The value is written in the store's own date format, so the expectation is formatted the
    // same way; LibDate takes day, month, year.
    EXPECT_EQ((*properties.begin())->Value(), store->date.Format().Format(LibDate(21, 7, 1984)));

    // None of these is a whole date: the first has no year, 1983 had no 29 February, and the third
    // has a month in words and no day. Numbers are shown as a day and month name where the year is
    // missing, otherwise as written, joined by hyphens.
    const std::pair<const char*, const char*> cases[] = {
        {"birthmonth: 2\nbirthday: 29", "29 Feb"},
        {"birthyear: 1983\nbirthmonth: 2\nbirthday: 29", "1983-2-29"},
        {"birthyear: 1984\nbirthmonth: July", "1984-July"},
    };
    for (const auto& [lines, note] : cases) {
        EXPECT_EQ(
            ImportText<pimContact>(ldif, std::string("dn: cn=Ann\nsn: Lee\n") + lines, Describe),
            "name: |||Lee|\nnote: Birthday: " + std::string(note) + "\n\n")
            << lines;
    }
}

TEST_F(Formats, LdifSkipsChangesAndCountsThem) {
    const ContactData lock;
    pimTranslatorLDIF ldif;
    ldif.Use(&*formats);
    ldif.SetDefault();
    ldif.Import(SourcePath("tests/translators/samples/data/ldif/leading-lines.ldif").c_str(),
                records);
    // A skipped entry leaves no record; it shows only in this count.
    EXPECT_EQ(ldif.Skipped(), 1);
    EXPECT_EQ(records.Size(), 2);
}

// A directory's change log adds an entry and then changes it; the contact holds what the file
// ends with. A change to an entry that the file does not hold is still skipped.
TEST_F(Formats, LdifMakesTheChangesOfAChangeLogToTheEntriesItAdds) {
    const ContactData lock;
    pimTranslatorLDIF ldif = MappedLdif();
    // The second entry finds the first although its name differs in case and in the blank after
    // the comma. "replace" drops number 1 for 2, and "add" puts 3 after it. "delete" with a value
    // removes only a@x, so b@x stays; without a value it removes the company altogether. The
    // option in "title;lang-da" does not keep the value from being read as a title.
    EXPECT_EQ(ImportText<pimContact>(ldif,
                                     "dn: uid=ann,dc=x\nchangetype: add\nsn: Lee\n"
                                     "telephoneNumber: 1\nmail: a@x\nmail: b@x\no: Mill\n\n"
                                     "dn: UID=ann, DC=x\nchangetype: modify\n"
                                     "replace: telephoneNumber\ntelephoneNumber: 2\n-\n"
                                     "add: telephoneNumber\ntelephoneNumber: 3\n-\n"
                                     "delete: mail\nmail: a@x\n-\ndelete: o\n-\n"
                                     "add: title\ntitle;lang-da: Lods\n-\n\n"
                                     "dn: uid=bo,dc=x\nchangetype: modify\nreplace: sn\n"
                                     "sn: Bo\n-\n",
                                     Describe),
              "name: |||Lee|\naddress Home: |Lods||||||\nphone Office: 2|\nphone Office: 3|\n"
              "email Home: b@x|\n\n");
    // The one skipped is the change to "uid=bo,dc=x", which no entry before it adds.
    EXPECT_EQ(ldif.Skipped(), 1);
}

TEST_F(Formats, LdifWritesEveryValueOfARecordAndNoEmptyOne) {
    const ContactData lock;
    pimContact& contact = Add("Ann Lee");
    contact.Name().SetSuffix("Jr., MD");
    contact.SetLastModified({LibDate(5, 8, 2001), LibTime(9, 7, 3)});
    // This address is the default, but of another kind than the mapped one. So "a+b@c" goes into
    // the entry's name and the first "mail" line, and "other@b" follows later as a further value.
    contact.Emails().Add(HomeKind(kEmail) + 1, "other@b", true);
    contact.Emails().Add(HomeKind(kEmail), "a+b@c", false);
    contact.PhoneNumbers().Add(kOfficePhone, "555-1234", "12", false);
    // The line break would let the rest of the street pass for a "dn:" line of its own, so the
    // value must come out encoded, which the double colon marks.
    SetMappedText(*formats, contact, kStreet, HomeKind(kStreet), "a\ndn: b");
    pimTranslatorLDIF ldif = MappedLdif();
    // In the entry's name the comma and the plus are escaped, because they separate parts there;
    // the "cn" and "mail" lines hold them plain. The time is year first, 5 August 2001 at
    // 09:07:03. The extension is written as " x 12", a form that the import takes apart again.
    EXPECT_EQ(ExportText(ldif, records),
              "dn: cn=Ann Lee Jr.\\, MD,mail=a\\+b@c\nmodifytimestamp: 20010805090703\n"
              "cn: Ann Lee Jr., MD\nmail: a+b@c\ngivenname: Ann\nsn: Lee\n"
              "streetaddress:: YQpkbjogYg==\ntelephonenumber: 555-1234 x 12\nmail: other@b\n"
              "objectclass: top\nobjectclass: person\n\n");
    // The folder does not exist, so the file cannot be opened and the export must report it.
    EXPECT_NE(ldif.Export(records, HomePath("no/folder").c_str(), nullptr), B_OK);
}

// A directory takes an entry only under a name that no other entry of the file has, and compares
// names without regard to case.
TEST_F(Formats, LdifGivesEveryEntryANameOfItsOwn) {
    const ContactData lock;
    // The two nameless contacts of this list get no email either, so nothing in them can tell one
    // entry from the other.
    for (const char* name : {"Ann Lee", "ann lee", "", "", "Ann Lee"}) {
        pimContact& contact = Add(name);
        if (*name)
            SetMappedText(*formats, contact, kEmail, HomeKind(kEmail), "a@b");
    }
    SetMappedText(*formats, Add(""), kEmail, HomeKind(kEmail), "a@b");
    pimTranslatorLDIF ldif = MappedLdif();
    const std::string exported = ExportText(ldif, records);
    std::string names;
    for (std::string_view text = exported; !text.empty();) {
        // The line keeps its break, which is why the last condition below ends in one.
        const std::string_view line = text.substr(0, text.find('\n') + 1);
        if (line.starts_with("dn:") || line.starts_with("uid:") || line.ends_with("uidObject\n"))
            names += line;
        text.remove_prefix(line.size());
    }
    // The uid counts the uses of one name, not the entries of the file. "ann lee" is the second
    // use of "Ann Lee" and gets 2, the fifth contact is the third use and gets 3. Entries with
    // neither name nor email count for themselves, from 1, because they need a uid to have a name
    // at all. The last contact has an email alone, and that name is still free.
    EXPECT_EQ(names, "dn: cn=Ann Lee,mail=a@b\n"
                     "dn: uid=2+cn=ann lee,mail=a@b\nuid: 2\nobjectclass: uidObject\n"
                     "dn: uid=1\nuid: 1\nobjectclass: uidObject\n"
                     "dn: uid=2\nuid: 2\nobjectclass: uidObject\n"
                     "dn: uid=3+cn=Ann Lee,mail=a@b\nuid: 3\nobjectclass: uidObject\n"
                     "dn: mail=a@b\n");
}

// The lines of a kind hold its default or first number; a second one is a second value of the
// kind's own attribute, not of another's.
TEST_F(Formats, LdifWritesEachNumberOfAKindUnderTheKindsAttribute) {
    const ContactData lock;
    const uint32 portable = store->phoneKinds.Kinds().Find("Portable")->Uid();
    pimContact& contact = Add("Ann Lee");
    // The portable kind has its default in second place and the office kind has none, so "2" and
    // "3" are the numbers that must come first.
    for (const auto& [kind, number, isDefault] : {std::tuple{portable, "1", false},
                                                  {portable, "2", true},
                                                  {kOfficePhone, "3", false},
                                                  {kOfficePhone, "4", false}})
        contact.PhoneNumbers().Add(kind, number, "", isDefault);
    contact.Emails().Add(HomeKind(kEmail), "a@x", false);
    contact.Emails().Add(HomeKind(kEmail), "b@x", true);
    pimTranslatorLDIF ldif = MappedLdif();
    // MappedLdif sets no kind for cellular phones, so without this the portable numbers would not
    // be tied to "cellphone".
    ldif.SetCellularPhone(portable);

    std::vector<std::string> lines;
    std::istringstream text(ExportText(ldif, records));
    for (std::string line; std::getline(text, line);) {
        for (const char* name : {"cellphone: ", "telephonenumber: ", "mail: "}) {
            // The comparison with the bare name leaves out a line without a value.
            if (line.starts_with(name) && line != name)
                lines.push_back(line);
        }
    }
    // The first three lines are the chosen value of each kind. The remaining values follow after
    // them, each under its own kind's attribute: "1" must not turn up as a "telephonenumber".
    EXPECT_EQ(lines, (std::vector<std::string>{"mail: b@x", "telephonenumber: 3", "cellphone: 2",
                                               "mail: a@x", "cellphone: 1", "telephonenumber: 4"}));
}

TEST_F(Formats, LdifListsTheAttributesOfAFileInItsOrder) {
    WriteFile(HomePath("a.ldif"), "dn: cn=Ann\ncn:   Ann Lee\nmail:a@b\ncn: Ann\n");
    BMessage attributes;
    pimTranslatorLDIF::GetAttributes(HomePath("a.ldif").c_str(), attributes);
    // Blanks after the colon are not part of the value, and there need not be one. A repeated
    // attribute is stored under one name, its values in the order of the file: "Ann Lee" at 0,
    // "Ann" at 1.
    const std::tuple<const char*, int32, const char*> cases[] = {
        {"dn", 0, "cn=Ann"}, {"cn", 0, "Ann Lee"}, {"cn", 1, "Ann"}, {"mail", 0, "a@b"}};
    for (const auto& [name, index, value] : cases)
        EXPECT_STREQ(attributes.FindString(name, index), value) << name << index;

    BMessage none;
    pimTranslatorLDIF::GetAttributes(HomePath("missing.ldif").c_str(), none);
    // A file that cannot be read leaves the message empty.
    EXPECT_EQ(none.CountNames(), 0);
}

TEST_F(Formats, LdifReadsBackWhatItWrote) {
    const ContactData lock;
    std::vector<std::string> texts(std::begin(kAwkwardTexts), std::end(kAwkwardTexts));
    // LDIF does not let a plain value begin with a blank, a colon or "<", so those must be
    // encoded; the 300 letters test a long line.
    texts.insert(texts.end(), {":colon", "<angle", " #lead", std::string(300, 'l')});
    for (const std::string& text : texts) {
        // A full name first, so that the first and middle names stay while the last name takes the
        // awkward text.
        pimContact& contact = Add("Ann Marie Lee");
        // The blanks around a name are not part of it.
        contact.Name().SetLast(LibString(ascii::Trim(text)));
        for (const MappedField field : {kCompany, kTitle, kDepartment, kStreet, kCity, kState,
                                        kPostalCode, kCountry, kEmail, kUrl})
            SetMappedText(*formats, contact, field, HomeKind(field), text);
        SetMappedText(*formats, contact, kPhone, kOfficePhone, text);
    }
    pimTranslatorLDIF ldif = MappedLdif();
    // One translator serves both ways, so the kinds it writes from are those it reads into; with
    // other kinds the descriptions would differ even if no text were lost.
    EXPECT_EQ(ImportText<pimContact>(ldif, ExportText(ldif, records), Describe),
              DescribeAll(records));
}

TEST_F(Formats, AnotherProgramReadsTheLdifExport) {
    const ContactData lock;
    // The four contacts cover the forms of an entry's name: a uid alone, a name with characters
    // that need escaping, an email alone, and name and email together. Their order matters, as the
    // script looks for the street in the last one.
    Add("");
    Add("Zoë, Lee+ Jr.");
    SetMappedText(*formats, Add(""), kEmail, HomeKind(kEmail), "a@b");
    pimContact& both = Add(" Ann \"Q\" Lee; #2");
    SetMappedText(*formats, both, kEmail, HomeKind(kEmail), "a+b@c");
    SetMappedText(*formats, both, kStreet, HomeKind(kStreet), "1 Quay\nGate 2");
    pimTranslatorLDIF ldif = MappedLdif();
    const std::string path = HomePath("people.ldif");
    WriteFile(path, ExportText(ldif, records));

    // The entry's name must agree with its "cn", "mail" and "uid" lines.
    const std::string check = R"(import sys, ldif, ldap.dn
reader = ldif.LDIFRecordList(open(sys.argv[1], "rb"))
reader.parse()
assert len(reader.all_records) == 4, reader.all_records
for name, entry in reader.all_records:
    parts = {key: value for part in ldap.dn.str2dn(name) for key, value, _ in part}
    for key in ("cn", "mail", "uid"):
        assert ([parts[key]] if key in parts else []) == [v.decode() for v in entry.get(key, [])]
assert reader.all_records[3][1]["streetaddress"] == [b"1 Quay\nGate 2"]
)";
    // For each entry the script takes the name apart and demands the same values in the lines: a
    // "mail" line whose value is not in the name fails as much as a differing one.
    WriteFile(HomePath("check.py"), check);
    // The limits on memory and on time, 60 seconds, turn a reader that runs away into a failed
    // test instead of a hanging one. A failed assertion ends Python with a status other than 0.
    const std::string command =
        "ulimit -v 1000000; timeout 60 /usr/bin/python3 " + HomePath("check.py") + ' ' + path;
    EXPECT_EQ(std::system(command.c_str()), 0) << ReadFile(path);
}

// Without a store: a shown name loses only a prefix that the context's list holds.
TEST(LdifContext, AShownNameLosesThePrefixesOfItsContext) {
    // Declared before the translator that is given its context, so it is still there when the
    // translator is destroyed.
    FormatSettings settings;
    settings.prefixes.Add("Cllr", true);
    pimTranslatorLDIF ldif;
    ldif.Use(&settings.context);
    const std::string path = HomePath("people.ldif");
    WriteFile(path, "dn: cn=Cllr Ann Lee\ncn: Cllr Ann Lee\nsn: Lee\n\n"
                    "dn: cn=Sir Bo Berg\ncn: Sir Bo Berg\nsn: Berg\n");
    pimObjects records;
    // Import returns the number of records read; the test stops here on another number, since the
    // lines below fetch records 0 and 1.
    ASSERT_EQ(ldif.Import(path.c_str(), records), 2);
    // Joins prefix, first, middle and last name, so an empty part shows as two bars side by side.
    const auto name = [&](int32 index) {
        const pimName& name = static_cast<const pimContact*>(records.Get(index))->Name();
        return std::string(name.Prefix()) + "|" + name.First().String() + "|" +
               name.Middle().String() + "|" + name.Last().String();
    };
    EXPECT_EQ(name(0), "Cllr|Ann||Lee");
    // "Sir" is not in the list, so it is taken as the first name and "Bo" moves to the middle.
    EXPECT_EQ(name(1), "|Sir|Bo|Berg");
}

} // namespace
