#include "support/TestPaths.h"

#include <array>
#include <cstdio>
#include <filesystem>
#include <gtest/gtest.h>
#include <sstream>
#include <sys/wait.h>

namespace {

constexpr std::string_view kExpected = ".expected.jsonl";

struct Outcome {
    std::string output;
    /// What the tool says as the windows would, and whatever else reached the terminal.
    std::string errors;
    int status = -1;
};

Outcome Translate(const std::string& arguments) {
    const std::string errors = HomePath("errors");
    const std::string command =
        "timeout 120 " + BuildPath("bin/translate") + ' ' + arguments + " 2>" + errors;
    Outcome outcome;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe)
        return outcome;
    std::array<char, 4096> buffer;
    while (const size_t size = std::fread(buffer.data(), 1, buffer.size(), pipe))
        outcome.output.append(buffer.data(), size);
    const int status = pclose(pipe);
    outcome.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    outcome.errors = ReadFile(errors);
    return outcome;
}

/// The lines that reached the terminal beside what the import and export windows would say, which
/// names the file or counts what was written.
std::string Chatter(const Outcome& outcome, const std::filesystem::path& input) {
    const std::string named = "'" + input.filename().string() + "'";
    std::string chatter;
    std::istringstream lines(outcome.errors);
    for (std::string line; std::getline(lines, line);) {
        if (line.find(named) == line.npos && !line.ends_with(" have been exported"))
            chatter += line + '\n';
    }
    return chatter;
}

std::string Quoted(const std::filesystem::path& path) {
    return "'" + path.string() + "'";
}

/// Each file of a format's folder, read as the import window reads it into a new data file,
/// gives the records of the ".expected.jsonl" beside it, one a line; an empty one means that
/// nothing can be read from the file.
TEST(FormatSamples, EachFileGivesTheRecordsExpectedBesideIt) {
    int files = 0;
    const auto data = std::filesystem::path(SourcePath("tests/translators/samples/data"));
    for (const auto& folder : std::filesystem::directory_iterator(data)) {
        for (const auto& entry : std::filesystem::directory_iterator(folder)) {
            const std::filesystem::path input = entry.path();
            if (input.string().ends_with(kExpected))
                continue;
            std::filesystem::path expectedPath = input;
            expectedPath.replace_extension(kExpected.substr(1));
            const std::string expected = ReadFile(expectedPath);
            const Outcome outcome = Translate("import " + Quoted(input));
            EXPECT_EQ(outcome.output, expected) << input;
            EXPECT_EQ(outcome.status, expected.empty() ? 1 : 0) << input;
            if (!expected.empty()) {
                EXPECT_EQ(Chatter(outcome, input), "") << input;
            }
            ++files;
        }
    }
    EXPECT_GT(files, 0);
}

/// Our own XML has no folder of samples from other programs, and its own tests read it in-process.
TEST(FormatSamples, AnImportOfOurOwnXmlWritesNothingElse) {
    for (const char* file :
         {"tests/translators/xml/data/contacts.xml", "tests/translators/xml/data/events.xml"}) {
        const std::filesystem::path input = SourcePath(file);
        const Outcome outcome = Translate("import " + Quoted(input));
        EXPECT_EQ(outcome.status, 0) << input;
        EXPECT_EQ(Chatter(outcome, input), "") << input;
    }
}

/// Reads an export as another program would, and finds in it every field of the records that
/// were exported, as the translate tool prints them.
constexpr char kVcardCheck[] = R"(import json, sys, vobject
# That reader takes a comma as a separator, as in vCard 3.0; in 2.1 it is only a comma.
text = open(sys.argv[1], encoding="utf-8").read().replace(",", "\\,")
cards = list(vobject.readComponents(text))
records = [json.loads(line) for line in open(sys.argv[2], encoding="utf-8")]
assert len(cards) == len(records), (len(cards), len(records))
plain = lambda text: text.replace("\r\n", "\n")
values = lambda card, name: [plain(line.value) for line in card.contents.get(name, [])]
for card, record in zip(cards, records):
    name = record.get("name", {})
    n = card.n.value
    for part, key in (("family", "last"), ("given", "first"), ("additional", "middle"),
                      ("prefix", "prefix"), ("suffix", "suffix")):
        assert getattr(n, part) == name.get(key, ""), (part, getattr(n, part), name)
    numbers = [p["number"] + (" x " + p["extension"] if "extension" in p else "")
               for p in record.get("phoneNumbers", [])]
    assert values(card, "tel") == numbers, (values(card, "tel"), numbers)
    assert values(card, "email") == [e["address"] for e in record.get("emails", [])]
    assert values(card, "url") == [u["address"] for u in record.get("urls", [])]
    assert values(card, "note") == [n["text"] for n in record.get("notes", [])]
    places = [a for a in record.get("addresses", []) if
              any(k in a for k in ("street1", "street2", "city", "state", "postalCode", "country"))]
    written = [line.value for line in card.contents.get("adr", [])]
    assert len(written) == len(places), (written, places)
    for adr, place in zip(written, places):
        street = "\n".join(place[k] for k in ("street1", "street2", "street3") if k in place)
        assert plain(adr.street) == street, (adr.street, street)
        for part, key in (("city", "city"), ("region", "state"), ("code", "postalCode"),
                          ("country", "country")):
            assert getattr(adr, part) == place.get(key, ""), (part, getattr(adr, part), place)
    office = [a for a in record.get("addresses", []) if "company" in a or "title" in a]
    if office and "company" in office[0]:
        assert card.org.value[0] == office[0]["company"], card.org.value
    if office and "title" in office[0]:
        assert card.title.value == office[0]["title"]
    if "Birthday" in record.get("properties", {}):
        assert len(card.bday.value) == 10, card.bday.value
)";

/// The entries of an LDIF export, by another program's parser and, where it is installed, by the
/// directory's own loader in its dry run: every number, e-mail address, note, link, city and group,
/// and nothing that a directory refuses: no empty value, and every entry's name its own and made
/// of values that the entry holds.
constexpr char kLdifCheck[] = R"(import json, os, subprocess, sys, ldif, ldap.dn
reader = ldif.LDIFRecordList(open(sys.argv[1], "rb"))
reader.parse()
records = [json.loads(line) for line in open(sys.argv[2], encoding="utf-8")]
names = set()
for dn, entry in reader.all_records:
    assert dn, entry
    parts = ldap.dn.str2dn(dn)
    name = tuple(tuple(sorted((k.lower(), v.lower()) for k, v, _ in rdn)) for rdn in parts)
    assert name not in names, dn
    names.add(name)
    for key, value, _ in parts[0]:
        assert value.encode() in entry.get(key.lower(), []), (dn, key)
    for key, found in entry.items():
        assert all(found), (dn, key)
lists = [(dn, entry) for dn, entry in reader.all_records
         if b"groupOfNames" in entry.get("objectclass", [])]
people = [(dn, entry) for dn, entry in reader.all_records if (dn, entry) not in lists]
assert len(people) == len(records), (len(people), len(records))
values = lambda entry, *names: sorted(v.decode() for n in names for v in entry.get(n, []) if v)
for (dn, entry), record in zip(people, records):
    name = record.get("name", {})
    assert values(entry, "givenname") == ([name["first"]] if "first" in name else []), dn
    assert values(entry, "sn") == ([name["last"]] if "last" in name else []), dn
    numbers = sorted(p["number"] + (" x " + p["extension"] if "extension" in p else "")
                     for p in record.get("phoneNumbers", []))
    assert values(entry, "telephonenumber", "homephone", "facsimiletelephonenumber",
                  "pagerphone", "cellphone") == numbers, (dn, numbers)
    assert values(entry, "mail") == sorted(e["address"] for e in record.get("emails", [])), dn
    assert values(entry, "description") == sorted(n["text"] for n in record.get("notes", [])), dn
    links = values(entry, "homeurl") + [v.split(" ")[0] for v in values(entry, "labeleduri")]
    assert sorted(set(links)) == sorted(u["address"] for u in record.get("urls", [])), dn
    cities = values(entry, "locality", "mozillahomelocalityname")
    assert cities == sorted(a["city"] for a in record.get("addresses", []) if "city" in a), dn
    for group in record.get("groups", []):
        assert any(values(e, "cn") == [group] and dn in values(e, "member") for _, e in lists), group
if os.path.exists("/usr/bin/ldapadd"):
    subprocess.run(["ldapadd", "-n", "-f", sys.argv[1]], check=True, stdout=subprocess.DEVNULL)
# A directory keeps no order of an entry's attributes or values, so the records read from the
# export again hold the same in any order.
ordered = lambda value: (sorted((ordered(v) for v in value), key=json.dumps)
                         if isinstance(value, list) else
                         {k: ordered(v) for k, v in value.items()} if isinstance(value, dict)
                         else value)
again = [json.loads(line) for line in open(sys.argv[3], encoding="utf-8")]
assert [ordered(r) for r in again] == [ordered(r) for r in records], again
)";

/// The entries of a vCalendar export: kind, texts, times, rule, access and the alarms' run times.
constexpr char kVcalendarCheck[] = R"(import datetime, json, sys, vobject
# As for cards: in 1.0 a comma is only a comma.
text = open(sys.argv[1], encoding="utf-8").read().replace(",", "\\,")
calendars = list(vobject.readComponents(text))
assert len(calendars) == 1, len(calendars)
entries = [e for e in calendars[0].getChildren() if e.name in ("VEVENT", "VTODO")]
records = [json.loads(line) for line in open(sys.argv[2], encoding="utf-8")]
assert len(entries) == len(records), (len(entries), len(records))
def value(entry, name):
    found = entry.contents[name][0].value if name in entry.contents else None
    return ",".join(found) if isinstance(found, list) else found
moment = lambda text: datetime.datetime.strptime(text, "%Y%m%dT%H%M%S")
for entry, record in zip(entries, records):
    assert (entry.name == "VTODO") == (record["type"] == "To Do"), (entry.name, record)
    for name, key in (("summary", "title"), ("location", "location"), ("categories", "category"),
                      ("rrule", "rule")):
        assert value(entry, name) == record.get(key), (name, value(entry, name), record)
    text = value(entry, "description")
    assert (text.replace("\r\n", "\n") if text else None) == record.get("description"), text
    assert value(entry, "class").lower() == record["access"].lower(), value(entry, "class")
    assert value(entry, "dtstart") == moment(record["start"]), value(entry, "dtstart")
    end = value(entry, "due" if entry.name == "VTODO" else "dtend")
    assert end == moment(record["end"]), (end, record["end"])
    reminder = record.get("reminder", {})
    run = moment(record["start"]) - datetime.timedelta(minutes=reminder.get("minutes", 0))
    for name, key in (("aalarm", "sound"), ("dalarm", "alert")):
        alarm = value(entry, name)
        assert (alarm is not None) == reminder.get(key, False), (name, alarm, reminder)
        if alarm:
            assert moment(alarm.split(";")[0]) == run, (name, alarm, run)
)";

/// A delimited export, by Python's own reader: the line of labels, and every field that it holds of
/// each contact. The file comes back with the numbers in the order of its columns, so the records
/// read from it again are compared here, lists in any order, with what a line can hold: a column
/// for each kind holds its first number, e-mail or address, and the first note on one line.
constexpr char kDelimitedCheck[] = R"(import csv, json, sys
rows = list(csv.reader(open(sys.argv[1], encoding="utf-8", newline="")))
records = [json.loads(line) for line in open(sys.argv[2], encoding="utf-8")]
again = [json.loads(line) for line in open(sys.argv[3], encoding="utf-8")]
labels, rows = rows[0], rows[1:]
assert len(rows) == len(records), (len(rows), len(records))
first = lambda items, kind: next((i for i in items if i.get("kind") == kind), {})
for row, record in zip(rows, records):
    assert len(row) == len(labels), row
    field = dict(zip(labels, row))
    name = record.get("name", {})
    expected = {"First Name": name.get("first", ""), "Middle Name": name.get("middle", ""),
                "Last Name": name.get("last", ""), "Name Prefix": name.get("prefix", ""),
                "Name Suffix": name.get("suffix", "")}
    phones = record.get("phoneNumbers", [])
    for kind, label in (("Home", "Home Phone"), ("Office", "Business Phone"),
                        ("Portable", "Mobile Phone"), ("Home FAX", "Home Fax"),
                        ("Office FAX", "Business Fax"), ("Pager", "Pager")):
        phone = first(phones, kind)
        expected[label] = phone.get("number", "") + (" x " + phone["extension"]
                                                     if "extension" in phone else "")
    emails = record.get("emails", [])
    expected["E-mail Address"] = first(emails, "Home").get("address", "")
    expected["E-mail 2 Address"] = first(emails, "Office").get("address", "")
    addresses = record.get("addresses", [])
    for kind, word in (("Home", "Home"), ("Office", "Business")):
        place = first(addresses, kind)
        for key, label in (("street1", "Street"), ("street2", "Street 2"), ("city", "City"),
                           ("state", "State"), ("postalCode", "Postal Code"),
                           ("country", "Country")):
            expected[word + " " + label] = place.get(key, "")
    expected["Company"] = first(addresses, "Office").get("company", "")
    expected["Web Page"] = (record.get("urls") or [{}])[0].get("address", "")
    expected["Notes"] = (record.get("notes") or [{}])[0].get("text", "").replace("\n", " ")
    for label, value in expected.items():
        assert field[label] == value, (label, field[label], value)
ordered = lambda value: (sorted((ordered(v) for v in value), key=json.dumps)
                         if isinstance(value, list) else
                         {k: ordered(v) for k, v in value.items()} if isinstance(value, dict)
                         else value)
def held(record):
    record = json.loads(json.dumps(record))
    for key in ("phoneNumbers", "emails", "addresses"):
        if key in record:
            kinds = [item.get("kind") for item in record[key]]
            record[key] = [item for at, item in enumerate(record[key])
                           if item.get("kind") not in kinds[:at]]
    for key in ("notes", "urls"):
        if key in record:
            record[key] = record[key][:1]
    for note in record.get("notes", []):
        note["text"] = note["text"].replace("\n", " ")
    return record
assert [ordered(r) for r in again] == [ordered(held(r)) for r in records], again
)";

struct RoundTrip {
    const char* folder;
    const char* format;
    /// Run with the export, the records and the records read from the export as its arguments.
    const char* check;
    /// Whether the records come back in the order of their lists too.
    bool keepsOrder = true;
};

constexpr RoundTrip kRoundTrips[] = {
    {"vcard", "vcard", kVcardCheck},
    {"ldif", "ldif", kLdifCheck, false},
    {"vcalendar", "vcalendar", kVcalendarCheck},
    {"text", "deliminated_contact", kDelimitedCheck, false},
};

/// Every record of a sample is exported, read by an independent reader, and imported again with
/// every field that it had.
TEST(FormatSamples, ComeBackWholeFromTheirExport) {
    const std::string exported = HomePath("exported");
    const std::string records = HomePath("records.jsonl");
    const std::string again = HomePath("again.jsonl");
    const std::string check = HomePath("check.py");
    for (const auto& [folder, format, script, keepsOrder] : kRoundTrips) {
        WriteFile(check, script);
        const auto path =
            std::filesystem::path(SourcePath("tests/translators/samples/data")) / folder;
        for (const auto& entry : std::filesystem::directory_iterator(path)) {
            const std::filesystem::path input = entry.path();
            if (input.string().ends_with(kExpected))
                continue;
            const Outcome first =
                Translate("import " + Quoted(input) + " --export " + format + ' ' + exported);
            if (first.output.empty())
                continue;
            ASSERT_EQ(first.status, 0) << input;
            EXPECT_EQ(Chatter(first, input), "") << input;
            WriteFile(records, first.output);
            const std::string second = Translate("import " + exported).output;
            WriteFile(again, second);
            const std::string reader = "ulimit -v 1000000; timeout 60 /usr/bin/python3 " + check +
                                       ' ' + exported + ' ' + records + ' ' + again;
            EXPECT_EQ(std::system(reader.c_str()), 0) << input << '\n' << ReadFile(exported);
            if (keepsOrder) {
                EXPECT_EQ(second, first.output) << input;
            }
        }
    }
}

} // namespace
