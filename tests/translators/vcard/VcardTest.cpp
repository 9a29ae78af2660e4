/*
 * Checks how vCard files become contacts and contacts become vCard files. Describe turns a contact
 * into lines of text, which most tests compare after an import, an export or a round trip. The
 * fixture starts a store, holds its lock for the whole test and maps vCard types to the store's
 * kinds; AddContact fills records for the exports. The later tests do without it: they try the
 * file check and the parser alone, or a translator on settings held in memory.
 */
#include "translators/vcard/vCard.h"
#include "model/records/pimContact.h"
#include "model/settings/formats/SharedDateData.h"
#include "model/settings/kinds/SharedAddressLocationData.h"
#include "model/settings/kinds/SharedEmailAccountData.h"
#include "model/settings/kinds/SharedPhoneLocaleData.h"
#include "model/settings/lists/ListSettings.h"
#include "platform/storage/BPath.h"
#include "support/FormatSamples.h"
#include "support/FormatSettings.h"
#include "support/LiveFormats.h"
#include "support/store/RunningStore.h"
#include "translators/vcard/pimTranslatorVcard.h"

namespace {

using namespace std::string_literals;

// The uid must belong to a kind in these settings, as the name is read straight from what the
// lookup returns.
std::string Label(const char* what, auto& settings, uint32 kind) {
    return std::string(what) + ' ' + settings.Kinds().FindByUid(kind)->Name().String();
}

std::string Describe(const pimContact& contact) {
    // The kinds are named by way of the global store, so it must be running and locked while a
    // contact is described.
    ContactDataLooper& store = *ContactData::data;
    const pimName& name = contact.Name();
    std::string text = Line("name", {name.Last(), name.First(), name.Middle(), name.Prefix(),
                                     name.Suffix(), name.Title()});
    // Phones, e-mails and the rest are written in the order in which the contact holds them, so
    // the comparisons check that order as well.
    for (const pimPhoneNumber* phone : contact.PhoneNumbers())
        text += Line(Label("phone", store.phoneKinds, phone->Uid()),
                     {phone->Number(), phone->Extension()});
    for (const pimEmail* email : contact.Emails())
        text += Line(Label("e-mail", store.emailKinds, email->Account()), {email->Address()});
    for (const pimAddress* address : contact.Addresses())
        text += Line(Label("address", store.addressKinds, address->Uid()),
                     {address->Street1(), address->Street2(), address->City(), address->State(),
                      address->PostalCode(), address->Country()});
    for (const pimUrl* url : contact.Urls())
        text += Line("link", {url->Address()});
    for (const pimNote* note : contact.Notes())
        text += Line("note " + std::to_string(note->Uid()),
                     {note->Subject(), note->Type(), note->Text()});
    return text;
}

class Vcard : public testing::Test {
protected:
    Vcard() {
        translator.Use(&*formats);
        // The label picks the row on the vCard side and the kind names its counterpart in the
        // store. The two differ in places: Work becomes Office, and Cellular becomes Portable.
        // Both must exist, since neither lookup is checked.
        const auto map = [](vCardMapList& rows, const char* label, auto& settings, auto kind) {
            rows.FindByLabel(label)->uid = settings.Kinds().Find(kind)->Uid();
        };
        map(translator.AddressMap(), "Home", store->addressKinds, "Home");
        map(translator.AddressMap(), "Work", store->addressKinds, "Office");
        map(translator.AddressMap(), "Postal", store->addressKinds, "Postal");
        map(translator.PhoneMap(), "Home", store->phoneKinds, "Home");
        map(translator.PhoneMap(), "Work", store->phoneKinds, "Office");
        map(translator.PhoneMap(), "Voice", store->phoneKinds, "Home Office");
        map(translator.PhoneMap(), "Cellular", store->phoneKinds, "Portable");
        map(translator.EmailMap(), "Internet", store->emailKinds, "Home");
    }

    /// With this text in every field that may hold any.
    pimContact& AddContact(const char* text) {
        auto* contact = new pimContact;
        records.Insert(contact);
        contact->Name().SetLast(text);
        contact->Name().SetFirst(text);
        contact->Name().SetTitle(text);
        contact->Urls().Add("", text);
        // "cell" is the name used in the file, while the constructor found the row by its label,
        // "Cellular".
        contact->PhoneNumbers().Add(translator.PhoneMap().FindByName("cell"), "555-1", "2", false);
        contact->Emails().Add(translator.EmailMap().FindDefault(), text, false);
        for (const char* type : {"home", "work"}) {
            pimAddress* address =
                contact->Addresses().Add(translator.AddressMap().FindByName(type));
            // The type as first line tells the two addresses apart and puts a line break before
            // the text, which makes the export encode the street.
            address->SetStreet1(type);
            address->SetStreet2(text);
            address->SetCity(text);
            address->SetCountry(text);
        }
        return *contact;
    }

    // The order matters: the lock is taken after the store and the formats are up and released
    // before they go. It is already held when the constructor's body looks up the kinds.
    RunningStore store;
    LiveFormats formats;
    ContactData lock;
    pimTranslatorVcard translator;
    pimObjects records;
};

TEST_F(Vcard, ImportsTheSamples) {
    ExpectSamples(translator, "vcard/data/cards", Describe);
    // Importing a card also adds its city to the store's list.
    EXPECT_TRUE(store->cities.Strings().InList("Shelbyville"));
}

/// The text in UTF-16 of that byte order, after its mark.
std::string Utf16(std::u16string_view text, bool isLittleEndian) {
    std::string bytes;
    // The mark U+FEFF goes through the same loop as the text, so it comes out as FF FE in
    // little-endian order and as FE FF in big-endian order.
    for (const char16_t unit : std::u16string(1, u'\uFEFF') + std::u16string(text)) {
        const char low = static_cast<char>(unit & 0xFF);
        const char high = static_cast<char>(unit >> 8);
        // 東 is U+6771: low byte 71, high byte 67, written as 71 67 or 67 71.
        bytes += isLittleEndian ? std::string{low, high} : std::string{high, low};
    }
    return bytes;
}

TEST_F(Vcard, ReadsAFileInEveryEncodingThatProgramsWrite) {
    const std::u16string card = u"BEGIN:VCARD\r\nVERSION:3.0\r\nN:Müller;Jörg\r\n"
                                u"NOTE:東京\\nCafé\r\nEND:VCARD\r\n";
    // The \n escape in the note has to become a real line break, which the description shows as ¶.
    const std::string expected = "name: Müller|Jörg||||\nnote 1: From vCard|Note|東京¶Café\n\n";
    // The first literal is split after the mark because the B and E of BEGIN are hex digits and
    // would be read as part of \xBF.
    const std::string encodings[] = {
        "\xEF\xBB\xBF"
        "BEGIN:VCARD\r\nVERSION:3.0\r\nN:Müller;Jörg\r\nNOTE:東京\\nCafé\r\nEND:VCARD\r\n",
        Utf16(card, true),
        Utf16(card, false),
    };
    // The three inputs differ in length, so the size is enough to tell which one failed.
    for (const std::string& bytes : encodings)
        EXPECT_EQ(ImportText(translator, bytes, Describe), expected) << bytes.size();
}

TEST_F(Vcard, TheSettingsOfANewFileConvertEveryType) {
    // A translator of its own, because the fixture's has been given only a few mappings by hand.
    // SetDefault supplies the settings under test.
    pimTranslatorVcard factory;
    factory.Use(&*formats);
    factory.SetDefault();
    // A bare TEL and the unknown X-CUSTOM both fall back to Home. WORK with FAX finds Office FAX
    // and not plain Office, whether the types are given singly or in one TYPE list. For addresses
    // home and work win over postal and parcel, so WORK;POSTAL;PARCEL is an Office address while
    // POSTAL alone stays Postal.
    const char* card = "BEGIN:VCARD\nN:Lee\nTEL:1\nTEL;HOME;FAX:2\nTEL;WORK;VOICE:3\nTEL;CELL:4\n"
                       "TEL;CAR:5\nTEL;TYPE=WORK,FAX:6\nTEL;X-CUSTOM:7\nEMAIL:a@b\nEMAIL;WORK:c@d\n"
                       "ADR;HOME:;;x\nADR;POSTAL:;;y\nADR;WORK;POSTAL;PARCEL:;;z\n"
                       "ADR;TYPE=dom,intl,postal,parcel,home:;;w\nEND:VCARD";
    EXPECT_EQ(ImportText(factory, card, Describe), "name: Lee|||||\n"
                                                   "phone Home: 1|\n"
                                                   "phone Home FAX: 2|\n"
                                                   "phone Office: 3|\n"
                                                   "phone Portable: 4|\n"
                                                   "phone Automobile: 5|\n"
                                                   "phone Office FAX: 6|\n"
                                                   "phone Home: 7|\n"
                                                   "e-mail Home: a@b\n"
                                                   "e-mail Office: c@d\n"
                                                   "address Home: x|||||\n"
                                                   "address Postal: y|||||\n"
                                                   "address Office: z|||||\n"
                                                   "address Home: w|||||\n\n");
}

TEST_F(Vcard, KeepsWhatTheCardHasNoPlaceForAsNotes) {
    // The empty title is passed over, "Chair" fills the one place for a title and the next becomes
    // a note. The first organization goes with an Office address, though none of the parts that
    // Describe prints are filled. The second becomes a note, without its empty middle part. A
    // birthday that is no date is kept in its own words.
    const char* card =
        "BEGIN:VCARD\nVERSION:3.0\nN:Lee;Ann\nTITLE:\nTITLE:Chair\nTITLE:Treasurer\n"
        "ORG:Acme;Research\nORG:Solent Rowing Club;;Committee\nBDAY:in May\nEND:VCARD";
    EXPECT_EQ(ImportText(translator, card, Describe),
              "name: Lee|Ann||||Chair\n"
              "address Office: |||||\n"
              "note 1: From vCard|Note|Title: Treasurer\n"
              "note 2: From vCard|Note|Organization: Solent Rowing Club, Committee\n"
              "note 3: From vCard|Note|Birthday: in May\n\n");
}

TEST_F(Vcard, AnExtensionFollowsTheDigitsOfTheNumber) {
    // The mark is x or ext, in either case, with an optional dot and blanks after it. It counts
    // only with digits of the number before it and digits behind it: "fax 555 1234" has nothing
    // before its x and "555 0100 x" nothing after, so both stay whole.
    const std::pair<const char*, const char*> cases[] = {
        {"+1 555 0100 x12", "+1 555 0100|12"},
        {"555-0100X 12", "555-0100|12"},
        {"+44 20 7946 0000 ext. 9", "+44 20 7946 0000|9"},
        {"+44 20 7946 0000 EXT9", "+44 20 7946 0000|9"},
        {"work fax", "work fax|"},
        {"fax 555 1234", "fax 555 1234|"},
        {"555 0100 x", "555 0100 x|"},
        {"555 0100 extra", "555 0100 extra|"},
        {"1-800-FLOWERS", "1-800-FLOWERS|"},
    };
    for (const auto& [written, read] : cases) {
        const std::string card =
            "BEGIN:VCARD\nN:Lee\nTEL;WORK:" + std::string(written) + "\nEND:VCARD\n";
        EXPECT_EQ(ImportText(translator, card, Describe),
                  "name: Lee|||||\nphone Office: " + std::string(read) + "\n\n")
            << written;
    }
}

TEST_F(Vcard, WritesPlainLinesUnlessAValueNeedsEncoding) {
    pimContact& contact = AddContact("é;");
    // Without a second street line this address holds no line break and is written plainly. The
    // work address keeps its break, so the two show both forms.
    contact.Addresses().First()->SetStreet2("");
    contact.Urls().Add("", "every link is written");
    // Semicolons are escaped only in values made of parts, n and adr; fn, title and url keep them
    // bare. An é alone does not call for encoding. The line break in the work street does, and
    // then é is written as its UTF-8 bytes, =C3=A9, and the break as =0D=0A.
    EXPECT_EQ(ExportText(translator, records), R"(begin:vcard
version:2.1
fn:é; é;
n:é\;;é\;;;;
title:é;
tel;cell:555-1 x 2
url:é;
url:every link is written
email;internet:é;
adr;home:;;home;é\;;;;é\;
adr;work;charset=utf-8;encoding=QUOTED-PRINTABLE:;;work=0D=0A=C3=A9\;;=C3=A9\;;;;=C3=A9\;
end:vcard

)");
    // The folder is not created here, so the export has to report an error.
    EXPECT_NE(translator.Export(records, HomePath("missing/cards").c_str(), nullptr), B_OK);
}

TEST_F(Vcard, WritesTheBirthdayAloneAsADate) {
    // A property holds its date as text in the store's format, so the test value is made with that
    // format. The export must read it back and write year, month, day.
    const LibString date = store->date.Format().Format(LibDate(7, 5, 1970));
    // A null line means that no birthday may be written: not for another label's date, not for an
    // empty value, and not for text that is no date.
    const struct {
        std::vector<std::pair<const char*, const char*>> properties;
        const char* line;
    } cases[] = {
        {{{"Birthday", date.String()}}, "bday:1970-05-07\n"},
        {{{"Anniversary", date.String()}, {"Birthday", ""}}, nullptr},
        {{{"Birthday", "some spring"}}, nullptr},
    };
    for (const auto& [properties, line] : cases) {
        // Without this the birthday of the first case would still be exported in the later ones.
        // It also ends the use of the contact from the round before.
        records.Clear();
        pimContact& contact = AddContact("x");
        for (const auto& [label, value] : properties) {
            auto* property =
                new pimProperty(1, static_cast<uint32>(contact.Properties().Size() + 1));
            property->SetLabel(label);
            property->SetValue(value);
            contact.Properties().Insert(property);
        }
        const std::string text = ExportText(translator, records);
        if (line)
            EXPECT_NE(text.find(line), std::string::npos) << text;
        else
            EXPECT_EQ(text.find("bday"), std::string::npos) << text;
    }
}

TEST_F(Vcard, ReadsBackWhatItWrote) {
    std::string expected;
    for (const char* text : kAwkwardTexts)
        expected += Describe(AddContact(text)) + '\n';
    // The description is built as each contact is added, so it does not depend on anything the
    // export or the import does.
    EXPECT_EQ(ImportText(translator, ExportText(translator, records), Describe), expected);
}

TEST_F(Vcard, AnotherProgramReadsWhatItWrote) {
    // That reader takes commas as the escapes of vCard 3.0, so these have none. A backslash before
    // a semicolon or at the end of a part must not shift the parts after it.
    const std::string texts[] = {"Zoë 東京", "a;b \"c\": d", "two\nend:vcard\n end:vevent",
                                 "=0D=0A=",  "blank ",       "back\\",
                                 "a\\;b\\",  "C:\\dir\\file"};
    // NUL separates the texts, as some of them contain line ends.
    std::string list;
    for (const std::string& text : texts) {
        AddContact(text.c_str());
        list += text + '\0';
    }
    // A trailing separator would make the script's split yield a ninth, empty text against eight
    // cards.
    list.pop_back();
    const std::string cards = HomePath("cards.vcf");
    WriteFile(cards, ExportText(translator, records));
    WriteFile(HomePath("texts"), list);

    // A failed assertion ends the script with a nonzero status, which is all that the test sees.
    // The full name is the text twice, since AddContact uses it as first and last name. Line ends
    // are brought to one form before comparing, and strict=True also fails a card whose number of
    // addresses is not two.
    const std::string check = R"(import sys, vobject
plain = lambda text: text.replace("\r\n", "\n")
texts = open(sys.argv[2], encoding="utf-8").read().split("\0")
cards = list(vobject.readComponents(open(sys.argv[1], encoding="utf-8").read()))
assert len(cards) == len(texts), len(cards)
for card, text in zip(cards, texts):
    assert plain(card.fn.value) == text + " " + text
    assert plain(card.n.value.family) == plain(card.n.value.given) == text
    for name in ("title", "url", "email"):
        assert plain(card.contents[name][0].value) == text, name
    assert card.tel.value == "555-1 x 2"
    for address, kind in zip(card.contents["adr"], ("home", "work"), strict=True):
        assert plain(address.value.street) == kind + "\n" + text
        assert plain(address.value.city) == plain(address.value.country) == text
)";
    WriteFile(HomePath("check.py"), check);
    // The limits, about 1 GB of memory and 60 seconds, turn a reader that runs away on bad output
    // into a failure instead of a hang.
    const std::string command = "ulimit -v 1000000; timeout 60 /usr/bin/python3 " +
                                HomePath("check.py") + ' ' + cards + ' ' + HomePath("texts");
    EXPECT_EQ(std::system(command.c_str()), 0);
}

TEST_F(Vcard, SurvivesEndlessNestingAndFolding) {
    const auto repeated = [](const std::string& text) {
        std::string result;
        for (int count = 0; count < 200'000; ++count)
            result += text;
        return result;
    };
    // Four strains in one card, each 200,000 deep or long: components nested in one another, a
    // property whose parameters are each on a folded line, a quoted-printable value made only of
    // soft line breaks, and a value of empty folded lines. The name after them must still be read.
    const std::string card = "BEGIN:VCARD\n" + repeated("BEGIN:X\n") + repeated("END:X\n") + "X" +
                             repeated("\n ;a=") + ";QUOTED-PRINTABLE:" + repeated("=\n") +
                             "\nY:" + repeated("\n ") + "\nN:Lee\nEND:VCARD\n";
    EXPECT_EQ(ImportText(translator, card, Describe), "name: Lee|||||\n\n");
}

// The text of a large file goes back to the system as it is read, and no card may lose a byte to
// that, whether it ends just before a page or folds across one.
TEST_F(Vcard, ReadsEveryCardOfALargeFile) {
    constexpr int kCards = 80'000;
    const auto noteOf = [](int index) {
        // Lengths change from card to card, so card ends and folds fall at ever different offsets
        // in the file. Index 100 gives three n's and the number, "nnn100", which is folded below
        // into "nnn" and "100".
        return std::string(static_cast<size_t>(index % 97), 'n') + std::to_string(index);
    };
    std::string text;
    for (int index = 0; index < kCards; ++index) {
        const std::string note = noteOf(index);
        text += "BEGIN:VCARD\r\nVERSION:3.0\r\nN:Lee" + std::to_string(index) +
                ";Ann\r\nNOTE:" + note.substr(0, note.size() / 2) + "\r\n " +
                note.substr(note.size() / 2) + "\r\nEND:VCARD\r\n";
    }
    // Makes sure that the file is over 8 MiB, since a small one would not put the reading of large
    // files to the test.
    ASSERT_GT(text.size(), size_t{8} << 20);
    const std::string path = HomePath("large.vcf");
    WriteFile(path, text);
    ASSERT_EQ(translator.Import(path.c_str(), records), kCards);

    int index = 0;
    // The index is advanced by hand and ties each record to its card, so this also checks that
    // contacts keep the order of the file.
    for (const pimObject* record : records) {
        const auto& contact = static_cast<const pimContact&>(*record);
        // All notes are joined, so a lost byte, a split note or a surplus one makes the text
        // differ.
        std::string notes;
        for (const pimNote* note : contact.Notes())
            notes += note->Text().String();
        const bool whole =
            contact.Name().Last() == "Lee" + std::to_string(index) && notes == noteOf(index);
        // The loop stops at the first bad card, which keeps one fault from printing thousands of
        // failures.
        ASSERT_TRUE(whole) << "card " << index << ": " << Describe(contact);
        ++index;
    }
}

// A card carries its agent's card in one of two ways: on the lines after "AGENT:", or escaped into
// that line. Either is a contact of its own, as far down as anyone nests them, and the rest is
// counted; the file is read in one pass however deep it goes.
TEST_F(Vcard, TheCardOfAnAgentIsAContactOfItsOwn) {
    std::string nested = "BEGIN:VCARD\nN:A0\n";
    std::string expected = "name: A0|||||\n\n";
    for (int depth = 1; depth < 200'000; ++depth) {
        nested += "AGENT:\nBEGIN:VCARD\nN:A" + std::to_string(depth) + "\n";
        // A0 and the eight levels below it become contacts, nine in all. What lies deeper, from A9
        // down, counts as a single skipped card.
        if (depth <= 8)
            expected += "name: A" + std::to_string(depth) + "|||||\n\n";
    }
    // The cards are closed in a second loop because each one encloses all that follow it.
    for (int depth = 0; depth < 200'000; ++depth)
        nested += "END:VCARD\n";
    EXPECT_EQ(ImportText(translator, nested, Describe), expected);
    EXPECT_EQ(translator.Skipped(), 1);

    // In the file the agent's card is one line, with \n for its line ends and \; for the semicolon
    // in its name. Its e-mail must stay with it, while the one after the AGENT line belongs to the
    // outer card, which comes first in the list.
    const std::string escaped = "BEGIN:VCARD\nVERSION:3.0\nN:Lee;Ann\nAGENT:BEGIN:VCARD\\nN:Oak\\;"
                                "Cy\\nEMAIL:cy@b\\nEND:VCARD\nEMAIL:ann@b\nEND:VCARD\n";
    EXPECT_EQ(ImportText(translator, escaped, Describe),
              "name: Lee|Ann||||\ne-mail Home: ann@b\n\nname: Oak|Cy||||\ne-mail Home: cy@b\n\n");
    // The count is that of the latest import, not a running total.
    EXPECT_EQ(translator.Skipped(), 0);
}

TEST(VcardFile, IsKnownByItsFirstAndLastLine) {
    // The first line is accepted in capitals or in small letters but not as "Begin", while "End"
    // passes on the last line. Blank lines may follow the end, other text may not. The UTF-16 case
    // has no byte order mark, and it needs the s suffix because a plain literal would stop at its
    // first NUL.
    const std::pair<std::string, bool> cases[] = {
        {"begin:vcard\nend:vcard\n\n", true},
        {"\xEF\xBB\xBF"
         "BEGIN:VCALENDAR\r\nEnd:VCALENDAR\r\n",
         true},
        {"B\0E\0G\0I\0N\0:\0V\0C\0A\0R\0D\0\r\0\n\0E\0N\0D\0:\0V\0C\0A\0R\0D\0\r\0\n\0"s, true},
        {"Begin:vcard\nend:vcard\n", false},
        {"begin:vcard\nend:vcard\nmore\n", false},
        {"", false},
    };
    const std::string path = HomePath("file");
    for (const auto& [text, isValid] : cases) {
        WriteFile(path, text);
        EXPECT_EQ(vCard::IsValid(BPath(path.c_str())), isValid) << text;
    }
}

TEST(VcardFile, AFieldHasTheNamesOfItsPartsAndParameters) {
    vCard card;
    // The type is written "Home" in the file but is known as "home", and a lookup with the capital
    // fails. "street" and "locality" come from the places in ADR: "Main St" is the third part and
    // "Town" the fourth.
    ASSERT_TRUE(card.Parse("BEGIN:VCARD\nADR;Home:;;Main St;Town\nTEL:1\nEND:VCARD\n"));
    const vMeta* address = card.FindContent("adr");
    ASSERT_NE(address, nullptr);
    const std::pair<const char*, bool> cases[] = {
        {"home", true}, {"street", true}, {"locality", true}, {"Home", false}, {"tel", false},
    };
    for (const auto& [name, has] : cases)
        EXPECT_EQ(address->HasName(name), has) << name;
    EXPECT_FALSE(card.FindContent("tel")->HasName("street"));
}

// Without a store: the settings of a new file in memory, whose changes the reader follows.
TEST(VcardContext, TheReaderTakesKindsMarksAndFormatsFromItsContext) {
    FormatSettings settings;
    // With this mark "555 0100 #12" splits into the number and the extension 12.
    settings.phoneKinds.SetExtensionMark('#');
    // The birthday 1970-05-07 is stored in this format and reads 7/May/1970.
    settings.date.Format().SetFormat("D/M/Y");
    pimTranslatorVcard translator;
    // Use comes before SetDefault, so the context is there when the defaults pick their kinds.
    translator.Use(&settings.context);
    translator.SetDefault();

    const std::string path = HomePath("card.vcf");
    WriteFile(path, "BEGIN:VCARD\nN:Lee;Ann\nTEL;WORK:555 0100 #12\nADR;HOME:;;1 Quay;Ys;IL\n"
                    "BDAY:1970-05-07\nEND:VCARD\n");
    pimObjects records;
    ASSERT_EQ(translator.Import(path.c_str(), records), 1);
    const auto& contact = *static_cast<const pimContact*>(records.First());
    const pimPhoneNumber& phone = **contact.PhoneNumbers().begin();
    EXPECT_EQ(phone.Uid(), settings.phoneKinds.Kinds().Find("Office")->Uid());
    EXPECT_EQ(std::string(phone.Number()) + "|" + phone.Extension().String(), "555 0100|12");
    const pimAddress& address = **contact.Addresses().begin();
    EXPECT_EQ(address.Uid(), settings.addressKinds.Kinds().Find("Home")->Uid());
    EXPECT_EQ(address.State(), "Illinois");
    EXPECT_TRUE(settings.cities.Strings().InList("Ys"));
    const pimProperty& birthday = **contact.Properties().begin();
    EXPECT_EQ(std::string(birthday.Label()) + ": " + birthday.Value().String(),
              "Birthday: 7/May/1970");
    EXPECT_TRUE(translator.Problems().empty());

    // A well-formed calendar file holds no contact. The list still has the one from the first
    // import and the result stays 1, so the failure shows only in the list of problems.
    WriteFile(path, "BEGIN:VCALENDAR\nEND:VCALENDAR\n");
    EXPECT_EQ(translator.Import(path.c_str(), records), 1);
    ASSERT_EQ(translator.Problems().size(), 1u);
    EXPECT_STREQ(translator.Problems().front().String(), "vCard is not valid format");
}

} // namespace
