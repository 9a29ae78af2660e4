/*
 * Writes raw mail text to a file, imports it and compares the records, described as text, with
 * what the sender and the attached cards should give. Each test holds the ContactData lock and
 * hands the translator the fixture's formats before importing. The cards' e-mail kinds come from
 * the vCard format in the same registry, so they are restored there first. SetProcessVcard and
 * SetAttacheEmail change what one and the same mail yields.
 */
#include "translators/FormatsFixture.h"

namespace {

namespace fs = std::filesystem;
using enum MappedField;

TEST_F(Formats, MailSplitsTheSender) {
    const ContactData lock;
    // The last word of a name is the last name, so "Ann Marie Smith" fills three parts and a lone
    // "René" only the last. Text after ">" is dropped, but without "<" the whole line is the
    // address, "(Ann)" included. A missing ">" does no harm, and the Latin-1 byte E9 comes back as
    // UTF-8.
    const std::pair<std::string, std::string> cases[] = {
        {"\"Ann Marie Smith\" <a@b>", "name: |Ann|Marie|Smith|\nemail Home: a@b|default\n"},
        {"<a@b> later", "name: ||||\nemail Home: a@b|default\n"},
        {"a@b (Ann)", "name: ||||\nemail Home: a@b (Ann)|default\n"},
        {"Ren\xE9 <a@b", "name: |||René|\nemail Home: a@b|default\n"},
    };
    const std::string path = HomePath("mail.eml");
    pimTranslatorMail mail;
    mail.Use(&*formats);
    for (const auto& [sender, expected] : cases) {
        WriteFile(path, "From: " + sender + "\r\nSubject: Regatta\r\n\r\nHello\r\n");
        // Attaching the mail is left on here, so each record also links to the file, with the
        // subject as its description.
        EXPECT_EQ(Imported(mail, path), expected + "file: mail.eml|Regatta\n\n");
    }
    EXPECT_EQ(formats.Registry().Find(path.c_str(), 0.9f)->Name(), kMailFormat.key);
}

TEST_F(Formats, MailTakesEveryAttachedCardAndTouchesNoOtherFile) {
    const ContactData lock;
    BMessage mapping;
    mapping.AddInt32("email_internet_uid", static_cast<int32>(HomeKind(kEmail)));
    formats.Registry().FindByName(kVcardFormat.key)->Restore(mapping);
    BPath temporary;
    find_directory(B_COMMON_TEMP_DIRECTORY, &temporary);
    // The card part below names its attachment "victim" too, so unpacking it under that name in
    // the temporary folder would overwrite this file. Comparing the folder's entries also shows
    // any file left behind.
    const std::string victim = std::string(temporary.Path()) + "/victim";
    WriteFile(victim, "precious");
    const auto before = Entries(temporary.Path());

    const std::string path = HomePath("card.eml");
    // The mail's own header declares no parts, and the type is in mixed case, yet the card part is
    // found. It holds two cards and so gives two records; neither is Ann Lee's, so she gets none.
    WriteFile(path, "From: Ann Lee <a@b>\r\nSubject: Card\r\n\r\n"
                    "--x\r\nContent-Type: text/plain\r\n\r\nHello\r\n\r\n"
                    "--x\r\nContent-Type: Text/X-vCard; name=a\r\n"
                    "Content-Disposition: attachment; filename=\"victim\"\r\n\r\n"
                    "BEGIN:VCARD\r\nN:Berg;Zoe\r\nEMAIL;INTERNET:z@b\r\nEND:VCARD\r\n"
                    "BEGIN:VCARD\r\nN:Oak\r\nEND:VCARD\r\n--x--\r\n");
    pimTranslatorMail mail;
    mail.Use(&*formats);
    mail.SetAttacheEmail(false);
    EXPECT_EQ(Imported(mail, path),
              "name: |Zoe||Berg|\nemail Home: z@b|default\n\nname: |||Oak|\n\n");
    EXPECT_EQ(ReadFile(victim), "precious");
    EXPECT_EQ(Entries(temporary.Path()), before);

    mail.SetProcessVcard(false);
    EXPECT_EQ(Imported(mail, path), "name: |Ann||Lee|\nemail Home: a@b|default\n\n");
    EXPECT_TRUE(mail.Problems().empty());

    // A part that only claims to be a card is left out, and the card reader says why.
    mail.SetProcessVcard(true);
    WriteFile(path, "From: Ann Lee <a@b>\r\nContent-Type: text/x-vcard\r\n\r\nhello\r\n");
    EXPECT_EQ(Imported(mail, path), "name: |Ann||Lee|\nemail Home: a@b|default\n\n");
    ASSERT_EQ(mail.Problems().size(), 1u);
    EXPECT_STREQ(mail.Problems().front().String(), "vCard is not valid format");
}

/// The sender's name and address go to the one card that is the sender's own, and to no other.
TEST_F(Formats, MailGivesTheSenderOnlyTheSendersOwnCard) {
    const ContactData lock;
    const uint32 office = ContactData::data->emailKinds.Kinds().Find("Office")->Uid();
    BMessage mapping;
    mapping.AddInt32("email_internet_uid", static_cast<int32>(HomeKind(kEmail)));
    mapping.AddInt32("email_work_uid", static_cast<int32>(office));
    formats.Registry().FindByName(kVcardFormat.key)->Restore(mapping);
    const std::string lee = "BEGIN:VCARD\r\nN:Lee;Ann\r\nEND:VCARD\r\n";
    const std::string ash = "BEGIN:VCARD\r\nN:Ash;Dee\r\nEND:VCARD\r\n";
    const std::string nameless = "BEGIN:VCARD\r\nTEL;CELL:1\r\nEND:VCARD\r\n";
    const std::string own = "name: |Ann||Lee|\nemail Home: a@b|default\n\n";
    // A sender matches a card by name in either order, or by one name alone. A bare address goes
    // to a lone card, but with two cards nothing tells whose it is, so neither gets it. "Bo Berg"
    // contradicts Ash and adds nothing, while a nameless card takes both name and address. In the
    // last case A@b equals the card's a@b regardless of case, so Cy Oak keeps his name and the
    // address is not added twice.
    const std::tuple<std::string, std::string, std::string> cases[] = {
        {"Lee Ann <a@b>", lee, own},
        {"Ann <a@b>", lee, own},
        {"a@b", lee, own},
        {"\"a@b\" <a@b>", lee, own},
        {"Ann Lee <a@b>", ash + lee, "name: |Dee||Ash|\n\n" + own},
        {"a@b", ash + lee, "name: |Dee||Ash|\n\nname: |Ann||Lee|\n\n"},
        {"Bo Berg <a@b>", ash, "name: |Dee||Ash|\n\n"},
        {"Ann Lee <a@b>", nameless, own},
        {"Ann Lee <A@b>", "BEGIN:VCARD\r\nN:Oak;Cy\r\nEMAIL;WORK:a@b\r\nEND:VCARD\r\n",
         "name: |Cy||Oak|\nemail Office: a@b|default\n\n"},
    };
    const std::string path = HomePath("cards.eml");
    pimTranslatorMail mail;
    mail.Use(&*formats);
    mail.SetAttacheEmail(false);
    for (const auto& [sender, cards, expected] : cases) {
        WriteFile(path, "From: " + sender +
                            "\r\nSubject: Cards\r\nContent-Type: text/x-vcard\r\n\r\n" + cards);
        EXPECT_EQ(Imported(mail, path), expected) << sender << '\n' << cards;
    }
}

// A writer that leaves a line "From " of a text unquoted cuts its mail in two, and the second half
// is no mail.
TEST_F(Formats, AMailboxGivesTheSenderOfEachMail) {
    const ContactData lock;
    const std::string path = HomePath("Inbox");
    // Three lines begin with "From " and cut the text into three pieces. The middle one has no
    // mail header, so it gives no record and is the one counted by Skipped().
    WriteFile(path, "From a@b Tue Mar  4 10:00:00 2025\nFrom: Ann Lee <a@b>\nSubject: Hi\n\nHi\n\n"
                    "From the harbour we sailed.\n\n"
                    "From c@d Tue Mar  4 11:00:00 2025\nFrom: Cy Oak <c@d>\nSubject: Ho\n\nHo\n");
    pimTranslatorMail mail;
    mail.Use(&*formats);
    mail.SetAttacheEmail(false);
    EXPECT_EQ(Imported(mail, path), "name: |Ann||Lee|\nemail Home: a@b|default\n\n"
                                    "name: |Cy||Oak|\nemail Home: c@d|default\n\n");
    EXPECT_EQ(mail.Skipped(), 1);
}

} // namespace
