#include "support/TestPaths.h"

#include <array>
#include <cstdio>
#include <filesystem>
#include <gtest/gtest.h>
#include <sys/wait.h>

namespace {

constexpr std::string_view kExpected = ".expected.jsonl";

struct Outcome {
    std::string output;
    int status = -1;
};

Outcome Translate(const std::string& arguments) {
    const std::string command =
        "timeout 120 " + BuildPath("bin/translate") + ' ' + arguments + " 2>/dev/null";
    Outcome outcome;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe)
        return outcome;
    std::array<char, 4096> buffer;
    while (const size_t size = std::fread(buffer.data(), 1, buffer.size(), pipe))
        outcome.output.append(buffer.data(), size);
    const int status = pclose(pipe);
    outcome.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return outcome;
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
            ++files;
        }
    }
    EXPECT_GT(files, 0);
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
)";

/// Whether two lists of records hold the same, in any order within each record: an LDIF entry's
/// attributes and values have none that a directory keeps.
constexpr char kSameInAnyOrder[] = R"(import json, sys
def plain(value):
    if isinstance(value, dict):
        return {key: plain(part) for key, part in value.items()}
    if isinstance(value, list):
        return sorted((plain(part) for part in value), key=lambda part: json.dumps(part))
    return value
read = lambda path: [plain(json.loads(line)) for line in open(path, encoding="utf-8")]
assert read(sys.argv[1]) == read(sys.argv[2]), (read(sys.argv[1]), read(sys.argv[2]))
)";

struct RoundTrip {
    const char* folder;
    const char* format;
    /// Run with the export and the records as its arguments.
    const char* check;
    /// Whether the records come back in the order of the sample's lines.
    bool keepsOrder;
};

constexpr RoundTrip kRoundTrips[] = {
    {"vcard", "vcard", kVcardCheck, true},
    {"ldif", "ldif", kLdifCheck, false},
};

/// Every record of a sample is exported, read by an independent reader, and imported again with
/// every field that it had.
TEST(FormatSamples, ComeBackWholeFromTheirExport) {
    const std::string exported = HomePath("exported");
    const std::string records = HomePath("records.jsonl");
    const std::string check = HomePath("check.py");
    const std::string again = HomePath("again.jsonl");
    const std::string same = HomePath("same.py");
    WriteFile(same, kSameInAnyOrder);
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
            WriteFile(records, first.output);
            const std::string reader = "ulimit -v 1000000; timeout 60 /usr/bin/python3 " + check +
                                       ' ' + exported + ' ' + records;
            EXPECT_EQ(std::system(reader.c_str()), 0) << input << '\n' << ReadFile(exported);
            const std::string output = Translate("import " + exported).output;
            if (keepsOrder) {
                EXPECT_EQ(output, first.output) << input;
                continue;
            }
            WriteFile(again, output);
            const std::string compare =
                "timeout 60 /usr/bin/python3 " + same + ' ' + again + ' ' + records;
            EXPECT_EQ(std::system(compare.c_str()), 0) << input << '\n' << output;
        }
    }
}

} // namespace
