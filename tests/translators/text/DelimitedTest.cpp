/*
 * Checks delimited text from the splitting of single records up to whole contacts and events. The
 * first tests run the reader over literal text. The sample tests import each file of a data
 * folder, turn the records into lines of text and compare these with a .txt file beside the input,
 * then export and import the same records again. The fixture's tests do such round trips through
 * one file, with records or text of their own. Columns are mapped anew whenever a translator turns
 * from reading to writing, because the two directions use a column's location differently.
 */
#include "SampleTemplate.h"
#include "model/events/pimEvent.h"
#include "model/records/pimContact.h"
#include "model/settings/formats/SharedDateData.h"
#include "model/settings/kinds/SharedAddressLocationData.h"
#include "model/settings/kinds/SharedEmailAccountData.h"
#include "model/settings/kinds/SharedPhoneLocaleData.h"
#include "model/settings/lists/ListSettings.h"
#include "model/settings/lists/SharedGroupsData.h"
#include "support/FormatSamples.h"
#include "support/LiveFormats.h"
#include "support/StoredBytes.h"
#include "support/TestPaths.h"
#include "support/store/RunningStore.h"
#include "translators/ExportFile.h"
#include "translators/ImportText.h"
#include "translators/text/ContactFields.h"
#include "translators/text/ContactLabels.h"
#include "translators/text/EventFields.h"
#include "translators/text/pimTranslatorDelimContact.h"
#include "translators/text/pimTranslatorDelimEvent.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <map>

namespace {

using Records = std::vector<delimited::Fields>;

// Line ends may be \r\n, \n or a lone \r, and blank lines give no record. In "a,b,c
// \r\n\n,,f\rg,," the space after c is dropped, the empty line is passed over and the \r splits f
// from g, which leaves three records. Empty text, text without a separator and a column count of 0
// give none at all.
TEST(DelimitedReader, FindsRecordsAndValues) {
    const struct {
        std::string_view text;
        // How many values a record should have before a line break may end it. With 4, the break
        // in "a,b\nc,d\n" is read over and joins its neighbours, which gives a, bc, d. With 2, the
        // same text is two records. A longer row keeps its surplus, as a, b, c does where 2 are
        // asked for.
        int32 columns;
        Records expected;
        // With quotes off, a pair of quotes is still removed where it encloses a separator but
        // stays as text around a plain value: "a","b,c" gives "a" with its quotes and b,c without
        // them.
        bool quotes = true;
    } cases[] = {
        {"", 3, {}},
        {"no\nseparator\n", 3, {}},
        {"a,b\n", 0, {}},
        {"a,b,c \r\n\n,,f\rg,,", 3, {{"a", "b", "c"}, {"", "", "f"}, {"g", "", ""}}},
        {"a,b\nc,d\n", 4, {{"a", "bc", "d"}}},
        {"a,b,c\nd,e\n", 2, {{"a", "b", "c"}, {"d", "e"}}},
        {"a,\"x\r\ny\",c\n", 3, {{"a", "x\ny", "c"}}},
        {"\"a,\"\"b\"\"\",\"\"\n", 2, {{"a,\"b\"", ""}}},
        {"5\" nail,b\nc,d\n", 2, {{"5\" nail", "b"}, {"c", "d"}}},
        {"\"a,b\nc,\"d\"\n\"e,f\n", 2, {{"a", "b"}, {"c", "d"}, {"e", "f"}}},
        {"\"a\",\"b,c\"\n", 2, {{"\"a\"", "b,c"}}, false},
        {"a@b\nc@d\n", 1, {{"a@b"}, {"c@d"}}},
    };
    for (const auto& [text, columns, expected, quotes] : cases) {
        pimTranslatorDelim translator;
        translator.SetDeliminator(',');
        translator.SetMaxColumns(columns);
        translator.SetQuotes(quotes);
        Records records;
        delimited::Fields values;
        // ReadRecord shortens rest by the record it took, so the loop runs on a copy of the view
        // and text stays whole for the failure message.
        for (std::string_view rest = text; translator.ReadRecord(rest, values);)
            records.push_back(values);
        EXPECT_EQ(records, expected) << text;
    }
}

// Only the first line that isn't blank counts, and separators inside quotes don't. A comma wins a
// tie: a<tab>b<tab>c<tab>d,e,f,g has three of each and is split at commas into 4 fields, while one
// more tab makes it 5 fields split at tabs. Text of nothing but blank lines gives a comma and 0
// fields.
TEST(DelimitedReader, GuessesTheSeparatorOutsideQuotes) {
    const std::tuple<const char*, char, int32> cases[] = {
        {"\n \na\tb\tc\td,e,f,g\n", ',', 4},
        {"a\tb\tc\td\te,f,g,h\n", '\t', 5},
        {"a\t\"b,c,d\"\n", '\t', 2},
        {"\"Lee, Ann\",b\n", ',', 2},
        {"\ta\t\t\n", '\t', 4},
        {" \n\t\n", ',', 0},
        {"Vorname;Nachname;\"Straße; Nr.\"\r\n", ';', 3},
        {"a;b,c\n", ',', 2},
    };
    for (const auto& [text, separator, columns] : cases) {
        EXPECT_EQ(delimited::GuessSeparator(text), separator) << text;
        EXPECT_EQ(delimited::CountFields(text, separator), columns) << text;
    }
}

// A uid that the settings don't hold gives a text of its own, so a record with a stale or wrong
// kind shows up as a difference in the description.
std::string KindName(const auto& settings, uint32 uid) {
    const auto* kind = settings.Kinds().FindByUid(uid);
    return kind ? kind->Name().String() : "of no kind";
}

// Needs ContactData::data, so the caller must have the settings at hand. Kinds and groups are
// written by name, which keeps the expected files free of uids. Entries follow the order of the
// contact's own lists, so a change of order counts as a difference too.
std::string DescribeContact(const pimContact& contact) {
    const pimName& name = contact.Name();
    std::string text =
        Line("name", {name.Prefix(), name.First(), name.Middle(), name.Last(), name.Suffix()});
    for (const pimAddress* at : contact.Addresses()) {
        text += Line("address " + KindName(ContactData::data->addressKinds, at->Uid()),
                     {at->Company(), at->Street1(), at->Street2(), at->City(), at->State(),
                      at->Country(), at->PostalCode()});
    }
    for (const pimPhoneNumber* phone : contact.PhoneNumbers()) {
        text += Line("phone " + KindName(ContactData::data->phoneKinds, phone->Uid()),
                     {phone->Number(), phone->Extension()});
    }
    for (const pimEmail* email : contact.Emails())
        text += Line("email " + KindName(ContactData::data->emailKinds, email->Account()),
                     {email->Address()});
    for (const pimUrl* url : contact.Urls())
        text += Line("link", {url->Address()});
    for (const pimNote* note : contact.Notes())
        text += Line("note", {note->Subject(), note->Type(), note->Text()});
    for (const uint32* uid : contact.Groups())
        text += Line("group", {ContactData::data->groups.Groups().FindByUid(*uid)->Name()});
    for (const LibString* word : contact.KeyWords())
        text += Line("keyword", {*word});
    return text;
}

// Start and end are written in ISO 8601, so the expected files hold whatever date format the
// settings have. The alert is named only when it is active.
std::string DescribeEvent(const pimEvent& event) {
    LibString start;
    LibString end;
    event.Start().GetIso8601(start);
    event.End().GetIso8601(end);
    return Line(event.TypeName().String(), {event.Title(), event.Category(), event.AccessName(),
                                            event.Location(), event.Description()}) +
           start.String() + " to " + end.String() + ", priority " +
           std::to_string(event.Priority()) +
           (event.Reminder().Alert().IsActive() ? ", alert\n" : "\n");
}

using TextLists = std::vector<std::pair<const char*, SharedStringData*>>;

/// The entries of the lists that the card's menus offer, as a description's lines.
std::map<std::string, std::string> ListEntries(const TextLists& lists) {
    // The key joins the list's name and the entry, so a text found in both lists, such as a city
    // that is also a company, is kept once for each. The map also sorts the lines, so the order of
    // the lists' own entries doesn't matter.
    std::map<std::string, std::string> entries;
    for (const auto& [name, list] : lists) {
        for (const LibString* text : list->Strings())
            entries.try_emplace(std::string(name) + '|' + text->String(),
                                Line(std::string(name) + " list", {*text}));
    }
    return entries;
}

/// Reads each file of the folder through the columns that its first row names, and then writes
/// what it read and reads that again, with either separator and with quotes or without. What the
/// first reading adds to the company and city menus ends each description.
template <typename Translator, typename Record>
void ExpectSamples(const FormatContext& context, const std::string& folder,
                   const std::map<std::string, int32>& codes, int32 (*categoryOf)(int32),
                   Describer<Record> describe) {
    const std::string exported = HomePath("exported");
    for (const std::filesystem::path& input :
         std::filesystem::directory_iterator(SourcePath("tests/translators/text/data/" + folder))) {
        // The .txt files are the expected descriptions, not input. Each input is matched to one by
        // its name with the extension replaced, so inputs that differ only in their extension
        // would share a description.
        if (input.extension() == ".txt")
            continue;
        const std::string text = LoadImportText(input.c_str());
        // TakeRecord shortens the view it is given, so the labels are read through a second view
        // and text stays complete. The view points into text, which must outlive it.
        std::string_view labelRow = text;
        delimited::Fields labels;
        // A failed ASSERT returns from this function, which therefore has to return void, and the
        // remaining files of the folder are then not read.
        ASSERT_TRUE(delimited::TakeRecord(labelRow, delimited::GuessSeparator(text), 1, labels));

        Translator translator;
        translator.Use(&context);
        translator.SetDeliminator(delimited::GuessSeparator(text));
        translator.SetFirstRecord(true);
        // The label row sets the width of every record: a value with an unquoted line break is
        // read on until the row has as many values as there are labels.
        translator.SetMaxColumns(std::ssize(labels));
        // On import the location is the number of the cell, counted from 0 in the order of the
        // labels. On export it is 1 for each column, which merely switches the column on, and the
        // order of the SetColumn calls decides the order in the file. The old columns have to be
        // cleared first, or those of the other direction would remain.
        const auto map = [&](bool exporting) {
            translator.ClearColumns();
            for (int32 location = 0; const std::string& label : labels) {
                // A label that codes doesn't know throws here and fails the test, so a new sample
                // can't lose a column unnoticed. The code is then split into its category and the
                // rest, the two numbers that SetColumn takes.
                const int32 code = codes.at(label);
                translator.SetColumn(exporting ? 1 : location++, categoryOf(code),
                                     static_cast<uint32>(code - categoryOf(code)), label.c_str());
            }
        };
        // Each file starts from the same lists, so that the files may come in any order.
        const TextLists lists = {{"company", &context.companies}, {"city", &context.cities}};
        const std::map<std::string, std::string> before = ListEntries(lists);
        std::vector<BMessage> archives(lists.size());
        for (size_t index = 0; index < lists.size(); ++index)
            lists[index].second->Archive(archives[index]);
        // Puts back the lists as they were archived above, since importing adds entries to them.
        const auto restoreLists = [&] {
            for (size_t index = 0; index < lists.size(); ++index)
                lists[index].second->Restore(archives[index]);
        };
        // Maps the columns for reading, fills records and returns their description. The list
        // entries are compared with those from before the first reading. As the lists are restored
        // only after the last round, what the first reading added still counts as new in the later
        // ones, and all four descriptions can be held against the same text.
        const auto read = [&](const std::string& path, pimObjects& records) {
            map(false);
            translator.Import(path.c_str(), records);
            std::string description;
            for (const pimObject* record : records)
                description += describe(static_cast<const Record&>(*record)) + '\n';
            for (const auto& [key, line] : ListEntries(lists)) {
                if (!before.contains(key))
                    description += line;
            }
            return description;
        };

        pimObjects records;
        const std::string expected =
            ReadFile(std::filesystem::path(input).replace_extension(".txt"));
        EXPECT_EQ(read(input, records), expected) << input;
        // Each round exports the records of the first reading, not those of the round before, so a
        // loss in one round can't carry over into the next. The separator and quotes set here also
        // serve the reading that follows, which must match what was written.
        for (const auto& [separator, quotes] : {std::pair{delimited::kTab, false},
                                                {delimited::kComma, false},
                                                {delimited::kComma, true}}) {
            translator.SetDeliminator(separator);
            translator.SetQuotes(quotes);
            map(true);
            ASSERT_EQ(translator.Export(records, exported.c_str(), nullptr), B_OK);
            pimObjects again;
            EXPECT_EQ(read(exported, again), expected) << ReadFile(exported);
        }
        restoreLists();
    }
}

// Template files of earlier versions hold exactly these bytes, which settings read from them must
// archive again.
TEST(DelimitedTemplate, IsArchivedToTheBytesOfStoredFiles) {
    pimTranslatorDelim settings;
    FillTemplate(settings);
    ExpectStoredBytes("tests/translators/text/data/template.archive", ArchivedBytes(settings),
                      [](const BMessage& archive) {
                          pimTranslatorDelim read;
                          read.Restore(archive);
                          EXPECT_EQ(read.Deliminator(), ';');
                          EXPECT_TRUE(read.FirstRecord());
                          EXPECT_FALSE(read.Quotes());
                          std::string columns;
                          // Joins each column as location:code:label, so "2:16:|" is a column
                          // without a label. The locations 0, 2 and 5 leave gaps, which must
                          // survive the archive as they are.
                          for (const pimTranslateColumn* column : read.Columns())
                              columns += std::to_string(column->location) + ":" +
                                         std::to_string(column->Code()) + ":" +
                                         column->label.String() + "|";
                          EXPECT_EQ(columns, "0:4:Surname|2:16:|5:9:Köln office|");
                          return ArchivedBytes(read);
                      });
}

TEST(DelimitedSamples, ContactsOfOtherProgramsComeInAndGoOutAgain) {
    // The order of these three matters: the store has to run before the formats are made, and the
    // lock, declared last, is released first when the test ends.
    const RunningStore store;
    LiveFormats formats;
    const ContactData lock;
    std::map<std::string, int32> codes;
    // The labels in the contact samples are the names under which the import offers its fields, so
    // the table is built from those choices. Should two choices have one name, the later one would
    // win.
    for (const auto& choice : contact_field::Choices(*formats, contact_field::Direction::kImport))
        codes[choice.name.String()] = choice.code;
    ExpectSamples<pimTranslatorDelimContact, pimContact>(
        *formats, "contacts", codes, contact_field::CategoryOf, DescribeContact);
}

TEST(DelimitedSamples, EventsOfOtherProgramsComeInAndGoOutAgain) {
    using namespace event_field;
    const RunningStore store;
    LiveFormats formats;
    const ContactData lock;
    // Events have a fixed set of fields, so their labels are listed by hand. The alert is a part
    // within the reminder category, which CategoryOf separates again when the columns are mapped.
    const std::map<std::string, int32> codes = {
        {"Title", kTitle},       {"Start Date", kStartDate}, {"Start Time", kStartTime},
        {"End Date", kEndDate},  {"End Time", kEndTime},     {"Type", kType},
        {"Category", kCategory}, {"Access", kAccess},        {"Location", kLocation},
        {"Notes", kNotes},       {"Priority", kPriority},    {"Alert", kReminder + kAlert},
    };
    ExpectSamples<pimTranslatorDelimEvent, pimEvent>(*formats, "events", codes, CategoryOf,
                                                     DescribeEvent);
}

// Each test gets a fixture of its own and so a newly started store. Members are built in the order
// they are declared, so the store runs before the formats that need it.
class Delimited : public testing::Test {
protected:
    /// Maps the codes to the columns in order, for an import or an export.
    static void Map(pimTranslatorDelim& translator, const std::vector<int32>& codes,
                    int32 (*categoryOf)(int32), bool exporting) {
        translator.ClearColumns();
        translator.SetMaxColumns(static_cast<int32>(codes.size()));
        int32 location = 0;
        for (const int32 code : codes) {
            // The label holds a comma as well as a tab, so whichever separator is set, the label
            // row needs quoting and tests it along with the values.
            translator.SetColumn(exporting ? 1 : location++, categoryOf(code),
                                 static_cast<uint32>(code - categoryOf(code)), "a,\tlabel");
        }
    }

    // Uses EXPECT because ASSERT can't leave a function that returns a value. After a failed
    // export the text returned is whatever the file holds.
    std::string Export(pimTranslator& translator, pimObjects& records) {
        EXPECT_EQ(translator.Export(records, m_path.c_str(), nullptr), B_OK);
        return ReadFile(m_path);
    }

    RunningStore m_store;
    LiveFormats formats;
    const std::string m_path = HomePath("records");
};

TEST_F(Delimited, ContactsComeBackWholeAndOthersCanReadThem) {
    const ContactData lock;
    // One value with everything that can upset a delimited file: quotes, a comma, a tab, a line
    // break and a letter outside ASCII.
    const char* awkward = "Zoë \"Z\",\tB\nerg";
    auto* contact = new pimContact;
    contact->Name().SetName("Ann Marie Smith");
    contact->Name().SetPrefix("Dr.");
    contact->Emails().Add(m_store->emailKinds.Kinds().First()->Uid(), "ann@example.org", false);
    contact->PhoneNumbers().Add(m_store->phoneKinds.Kinds().First()->Uid(), "555-1234", "12",
                                false);
    contact->Addresses()
        .FindByUid(m_store->addressKinds.Kinds().DefaultUid(), true)
        ->SetStreet1(awkward);
    contact->Urls().Add("", "one.example");
    contact->Urls().Add("", "two.example");
    contact->Notes().Create()->SetText("two\nlines");
    contact->Groups().Add(m_store->groups.Groups().Find("Rowers", true)->Uid());
    contact->KeyWords().Add("oar");
    pimObjects records;
    records.Insert(contact);

    // The same list of codes maps the export and the import, so each cell is read back into the
    // field it was written from.
    std::vector<int32> codes;
    for (const auto& choice : contact_field::Choices(*formats, contact_field::Direction::kExport))
        codes.push_back(choice.code);
    pimTranslatorDelimContact translator;
    translator.Use(&*formats);
    translator.SetFirstRecord(true);
    for (const auto& [separator, quotes] : {std::pair{'\t', false}, {',', true}, {',', false}}) {
        translator.SetDeliminator(separator);
        translator.SetQuotes(quotes);
        Map(translator, codes, contact_field::CategoryOf, true);
        const std::string text = Export(translator, records);
        EXPECT_EQ(translator.Supported(m_path.c_str()), 0.9f);

        pimObjects read;
        Map(translator, codes, contact_field::CategoryOf, false);
        // The label row is skipped, so one record is expected although the file has two rows.
        ASSERT_EQ(translator.Import(m_path.c_str(), read), 1) << text;
        auto& copy = static_cast<pimContact&>(*read.First());
        EXPECT_EQ(copy.Name().Middle(), "Marie");
        EXPECT_EQ(copy.Addresses().First()->Street1(), awkward);
        EXPECT_EQ(copy.PhoneNumbers().First()->Extension(), "12");
        // The note's line break comes back as a space, while the street above keeps its own. The
        // change happens on writing: were it made on reading, the second export below would differ
        // from the first.
        EXPECT_EQ(copy.Notes().First()->Text(), "two lines");
        // One e-mail address, one phone number and one address went out. The columns of all the
        // other kinds are empty and must not create entries, which would raise the sum above 3.
        EXPECT_EQ(copy.Emails().Size() + copy.PhoneNumbers().Size() + copy.Addresses().Size(), 3);
        ASSERT_EQ(copy.Urls().Size(), 2);
        EXPECT_EQ(copy.Urls().Get(1)->Address(), "two.example");
        Map(translator, codes, contact_field::CategoryOf, true);
        EXPECT_EQ(Export(translator, read), text);

        // Lets Python's csv module read the file as an independent judge. With strict=True it
        // raises an error on bad quoting, and the unpacking into a and b fails unless there are
        // exactly two rows, the labels and the record. The script stands in single quotes for the
        // shell, so it may use only double quotes itself. The limits on memory and time keep a
        // runaway parser from blocking the tests.
        const std::string check =
            "ulimit -v 1000000; timeout 60 python3 -c 'import csv, sys\n"
            "rows = csv.reader(open(sys.argv[1], newline=\"\", encoding=\"utf-8\"),\n"
            "                  delimiter=sys.argv[2], strict=True)\n"
            "a, b = rows\n"
            "assert len(a) == len(b) and \"Zo\\u00eb \\\"Z\\\",\\tB\\nerg\" in b' ";
        EXPECT_EQ(std::system((check + m_path + " '" + separator + "'").c_str()), 0) << text;
    }

    // m_path is an ordinary file by now, so nothing can be created below it and the export has to
    // report an error.
    EXPECT_NE(translator.Export(records, (m_path + "/below a file").c_str(), nullptr), B_OK);
}

TEST_F(Delimited, ANewFileWritesTheUsualFieldsAndNoFieldIsRefused) {
    const ContactData lock;
    auto* contact = new pimContact;
    contact->Name().SetName("Ann Lee");
    contact->Emails().Add(m_store->emailKinds.Kinds().Find("Home")->Uid(), "ann@example.org",
                          false);
    contact->PhoneNumbers().Add(m_store->phoneKinds.Kinds().Find("Portable")->Uid(), "555 0101", "",
                                false);
    contact->Addresses()
        .FindByUid(m_store->addressKinds.Kinds().Find("Office")->Uid(), true)
        ->SetCompany("Lee, Lee & Lee");
    pimObjects records;
    records.Insert(contact);
    pimTranslatorDelimContact translator;
    translator.Use(&*formats);
    translator.SetDefault();
    const std::string text = Export(translator, records);
    EXPECT_TRUE(text.starts_with("First Name,Middle Name,Last Name,Name Prefix,Name Suffix,Company,"
                                 "E-mail Address,E-mail 2 Address,Home Phone,Business Phone,"
                                 "Mobile Phone,"))
        << text;
    // The row follows the labels above: three empty cells stand between the address and 555 0101,
    // for the second e-mail, home and business phones. Only the company is quoted, since it alone
    // contains the separator.
    EXPECT_NE(text.find("\nAnn,,Lee,,,\"Lee, Lee & Lee\",ann@example.org,,,,555 0101,"),
              std::string::npos)
        << text;

    // The file of the first export has to go, or the check below would find it and couldn't tell
    // whether the refused export made one.
    std::filesystem::remove(m_path);
    // Tries a single column whose location is 0, which an export leaves out, and then no column at
    // all. Both must be refused before a file is created.
    for (const bool any : {true, false}) {
        translator.ClearColumns();
        if (any)
            translator.SetColumn(0, contact_field::kName, contact_field::kFirst, "First");
        EXPECT_EQ(translator.Export(records, m_path.c_str(), nullptr), kNoFieldToExport);
        EXPECT_FALSE(std::filesystem::exists(m_path));
    }
}

// The labels of exports of web mail, mail programs and address books, in English and German.
TEST_F(Delimited, ColumnsAreFoundByTheLabelsOfOtherPrograms) {
    const ContactData lock;
    const auto email = [&](const char* kind) {
        return contact_field::kEmail +
               static_cast<int32>(m_store->emailKinds.Kinds().Find(kind)->Uid());
    };
    const auto phone = [&](const char* kind) {
        return contact_field::kPhone +
               static_cast<int32>(m_store->phoneKinds.Kinds().Find(kind)->Uid());
    };
    // An address code holds two numbers, the part times the step plus the uid of the kind, so it
    // can be split again only while uids stay below the step.
    const auto address = [&](const char* kind, uint32 part) {
        return contact_field::kAddress +
               static_cast<int32>(part * contact_field::kAddressPartStep +
                                  m_store->addressKinds.Kinds().Find(kind)->Uid());
    };
    using namespace contact_field;
    const int32 first = kName + static_cast<int32>(kFirst);
    const int32 last = kName + static_cast<int32>(kLast);
    // A 0 marks a column that gets no field, such as a second "E-mail" or a display name beside
    // first and last names, though alone it is taken as the full name. An empty list means that
    // the row isn't taken for labels at all, as with "First Name" and "Birthday". The byte order
    // mark is a separate literal because the F of "First" would otherwise be read as another hex
    // digit of \xBF.
    const struct {
        delimited::Fields labels;
        std::vector<int32> codes;
    } cases[] = {
        {{"\xEF\xBB\xBF"
          "First Name",
          "Last Name", "E-mail Address", "E-mail Display Name", "Home Phone", "Home Phone 2",
          "Business Street", "Home Country/Region"},
         {first, last, email("Home"), 0, phone("Home"), 0, address("Office", kStreet1),
          address("Home", kCountry)}},
        {{"Vorname", "Nachname", "Anzeigename", "E-Mail-Adresse", "Mobiltelefon", "Privat: PLZ",
          "Dienstlich: Ort", "Organisation", "Arbeitstitel"},
         {first, last, 0, email("Home"), phone("Portable"), address("Home", kPostalCode),
          address("Office", kCity), address("Office", kCompany), 0}},
        {{"Given Name", "Family Name", "Mobile Phone", "Home Street", "E-mail", "E-mail"},
         {first, last, phone("Portable"), address("Home", kStreet1), email("Home"), 0}},
        {{"Display Name", "E-mail"}, {kName + static_cast<int32>(kFull), email("Home")}},
        {{"First Name", "Birthday"}, {}},
        {{"Ann", "Lee", "ann@example.org"}, {}},
    };
    for (const auto& [labels, codes] : cases)
        EXPECT_EQ(FieldsNamedBy(*formats, labels), codes) << labels.front();
}

// Web mail that pairs a kind column with a value column: each value goes to the kind that its
// type column names most often in the first rows, and to a free kind where that one is taken.
TEST_F(Delimited, NumberedPairsTakeTheKindsOfTheirTypeColumns) {
    const ContactData lock;
    using namespace contact_field;
    const auto phone = [&](const char* kind) {
        return kPhone + static_cast<int32>(m_store->phoneKinds.Kinds().Find(kind)->Uid());
    };
    const auto email = [&](const char* kind) {
        return kEmail + static_cast<int32>(m_store->emailKinds.Kinds().Find(kind)->Uid());
    };
    const auto address = [&](const char* kind, uint32 part) {
        return kAddress + static_cast<int32>(part * kAddressPartStep +
                                             m_store->addressKinds.Kinds().Find(kind)->Uid());
    };
    const int32 given = kName + static_cast<int32>(kFirst);
    const delimited::Fields labels = {
        "Given Name",         "E-mail 1 - Type",  "E-mail 1 - Value",      "Phone 1 - Type",
        "Phone 1 - Value",    "Phone 2 - Type",   "Phone 2 - Value",       "Phone 3 - Type",
        "Phone 3 - Value",    "Address 1 - Type", "Address 1 - Street",    "Address 1 - Region",
        "Address 2 - Type",   "Address 2 - City", "Organization 1 - Name", "Website 2 - Value",
        "Phone 1 - Extension"};
    // Rows may be shorter than the labels, and missing cells name no kind. In the first case the
    // type cells of Phone 1 are Mobile, Mobile, Work, so it becomes Portable. Those of Phone 2 are
    // Mobile, Mobile, Home, and with Portable taken it becomes Home. The number of a website is
    // kept, counted from 0, so "Website 2" gives kWebSite + 1.
    const struct {
        std::vector<delimited::Fields> rows;
        std::vector<int32> codes;
    } cases[] = {
        // Phone 1 is a mobile in most rows; Phone 2 is mobile too in its first row, which
        // Phone 1 holds, so it takes its next kind; a kind that names none of ours falls back.
        {{{"", "* Work", "", "Mobile", "", "Mobile", "", "Work Fax", "", "Work", "", "", "Home"},
          {"", "Work", "", "Mobile", "", "Mobile", "", "Main", "", "Work"},
          {"", "* Other", "", "Work", "", "Home"}},
         {given, 0, email("Office"), 0, phone("Portable"), 0, phone("Home"), 0, phone("Office FAX"),
          0, address("Office", kStreet1), address("Office", kState), 0, address("Home", kCity),
          address("Office", kCompany), kWebSite + 1, 0}},
        // Without rows the groups take the free kinds in order.
        {{},
         {given, 0, email("Home"), 0, phone("Home"), 0, phone("Office"), 0, phone("Portable"), 0,
          address("Home", kStreet1), address("Home", kState), 0, address("Office", kCity),
          address("Office", kCompany), kWebSite + 1, 0}},
    };
    for (const auto& [rows, codes] : cases)
        EXPECT_EQ(FieldsNamedBy(*formats, labels, rows), codes) << rows.size();
}

TEST_F(Delimited, NewGroupsAreStoredOnceAndEmptyCellsSetNothing) {
    // The second row has \xE9 as a single byte, which isn't valid UTF-8 but must be read as é. The
    // third row has only empty cells and gives no contact, so four lines make three records.
    WriteFile(m_path, "Ann Marie Smith,\"A,B\",IL\nRen\xE9 Roy,\"A,B\",\n,,\nLee,,\n");
    pimObjects records;
    m_store.Locked([&] {
        // Starts without groups, so that the count of 1 below proves that two rows naming "A,B"
        // create it once, and that the quoted comma doesn't split it in two.
        m_store->groups.Groups().Clear();
        pimTranslatorDelimContact translator;
        translator.Use(&*formats);
        translator.SetDeliminator(',');
        Map(translator, {1005, 6000, 28001}, contact_field::CategoryOf, false);
        // A location of -1 points at no cell and the label is null; the import has to pass over
        // such a column.
        translator.SetColumn(-1, contact_field::kNote, 0, nullptr);
        translator.Import(m_path.c_str(), records);
    });
    // After the restart the settings come from what was stored, so the checks below show that the
    // new group was saved and not just held in memory.
    m_store.Restart();

    const ContactData lock;
    ASSERT_EQ(records.Size(), 3);
    const auto contact = [&](int32 index) { return static_cast<pimContact*>(records.Get(index)); };
    EXPECT_EQ(contact(0)->Addresses().First()->State(), "Illinois");
    EXPECT_EQ(contact(1)->Name().First(), "René");
    ASSERT_EQ(m_store->groups.Groups().Size(), 1);
    EXPECT_TRUE(contact(1)->Groups().Has(m_store->groups.Groups().Find("A,B")->Uid()));
    EXPECT_TRUE(contact(2)->Groups().IsEmpty());
}

TEST_F(Delimited, EventsAreReadAndWrittenInTheUsersFormats) {
    using namespace event_field;
    const ContactData lock;
    // With the day first, 7/5/2001 is 7 May; read with the month first it would be 5 July, and the
    // check of the start date would fail.
    m_store->date.Format().SetFormat("D/M/Y");
    m_store->date.Format().SetMonthFormat(LibLocaleDate::kShort);
    WriteFile(m_path, "Row,7/5/2001,9/5/2001,2:30 PM,to-do,Boats,true,2,oui\n"
                      "Swim,8/5/2001,,09:15,Meeting,Boats,Not Protected,high,No\n");
    pimTranslatorDelimEvent translator;
    translator.Use(&*formats);
    translator.SetDeliminator(',');
    translator.SetQuotes(false);
    std::vector<int32> codes = {kTitle,    kStartDate, kEndDate,  kStartTime,        kType,
                                kCategory, kAccess,    kPriority, kReminder + kAlert};
    Map(translator, codes, CategoryOf, false);
    // Both rows name the category Boats, which must be added to the list once.
    const int32 categories = m_store->categories.Strings().Size();
    pimObjects records;
    ASSERT_EQ(translator.Import(m_path.c_str(), records), 2);
    EXPECT_EQ(m_store->categories.Strings().Size(), categories + 1);
    auto* first = static_cast<pimEvent*>(records.Get(0));
    EXPECT_EQ(first->StartDate(), LibDate(7, 5, 2001));

    first->SetRepeatCycle("D1 #5");
    static_cast<pimEvent*>(records.Get(1))->SetRepeatCycle("D9 #0");
    // These fields weren't in the file, so the export shows what the events hold without it: Needs
    // Action and 15 in both rows. The repeat set above comes out as "#5" for a count of 5 and as
    // "Continuous" for a count of 0.
    codes.insert(codes.end(), {kStatus, kReminder + kNotify, kRepeat + kRepeatDuration});
    Map(translator, codes, CategoryOf, true);
    // The values come out in the program's own wording: "to-do" as To Do, "oui" as True, 09:15 as
    // 9:15 AM. Swim had no end date and gets its start date.
    EXPECT_EQ(Export(translator, records),
              "Row,7/5/2001,9/5/2001,2:30 PM,To Do,Boats,Private,2,True,Needs Action,15,#5\n"
              "Swim,8/5/2001,8/5/2001,9:15 AM,Appointment,Boats,Protected,0,False,Needs Action,15,"
              "Continuous\n");
}

} // namespace
