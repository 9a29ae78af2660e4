/*
 * Feeds XML contacts and events through the registered translators and checks the records that
 * arrive, the files written back and the input that is refused. The tests share one fixture, whose
 * helpers read a file into a single list of records and write that list to one file in the home,
 * so an export holds whatever the last import or insertion left there. Round trips compare the
 * export with a sample byte for byte, or read it in again. Where something has to be kept, the
 * store is restarted before the check.
 */
#include "model/records/pimObjects.h"
#include "model/settings/calendar/SharedRepeatData.h"
#include "model/settings/kinds/SharedAddressLocationData.h"
#include "model/settings/kinds/SharedEmailAccountData.h"
#include "model/settings/kinds/SharedPhoneLocaleData.h"
#include "model/settings/lists/ListSettings.h"
#include "model/settings/lists/SharedGroupsData.h"
#include "model/settings/recordlists/SharedContactList.h"
#include "model/settings/recordlists/SharedEventList.h"
#include "support/LiveFormats.h"
#include "support/TestPaths.h"
#include "support/driver/DriverMenus.h"
#include "support/driver/RunningApplication.h"
#include "support/store/RunningStore.h"
#include "translators/pimTranslatorManager.h"
#include "translators/windows/ExportWindow.h"

#include <gmock/gmock.h>

#include <filesystem>

namespace {

using namespace driver;
using testing::HasSubstr;
using testing::Not;

std::string Sample(const char* name) {
    return SourcePath("tests/translators/xml/data/") + name;
}

// Members are built in the order they are declared and destroyed in reverse, so the application
// outlives the store, and both outlive the translators and the records.
class XmlTranslators : public testing::Test {
protected:
    pimTranslator& For(uint32 kind) const {
        // Any kind but KIND_EVENT gets the contact translator. The result of FindByName is
        // dereferenced unchecked, so both formats have to be registered.
        const TranslatorFormat& format = kind == KIND_EVENT ? kXmlEventFormat : kXmlContactFormat;
        return *formats.Registry().FindByName(format.key);
    }

    /// Replaces `m_records`, and returns the first of them.
    template <typename Record>
    Record* Import(const std::string& path) {
        // Several tests already hold a ContactData lock when they call this, so the lock has to
        // nest within one thread.
        const ContactData lock;
        m_records.Clear();
        // A default-made Record is asked for its kind, which picks the translator. Nothing that
        // Import returns is looked at: a refused file shows as an empty list, for which First
        // gives null. The pointer returned belongs with this filling of the list, so take it anew
        // after each import.
        For(Record().Kind()).Import(path.c_str(), m_records);
        return static_cast<Record*>(m_records.First());
    }

    template <typename Record>
    Record* ImportText(const std::string& text) {
        // Each call overwrites the same in.xml, so only the latest text can be read again from
        // there.
        WriteFile(HomePath("in.xml"), text);
        return Import<Record>(HomePath("in.xml"));
    }

    pimEvent* ImportEvent(const std::string& children) {
        return ImportText<pimEvent>("<EVENTS>\n<EVENT>\n" + children + "\n</EVENT>\n</EVENTS>\n");
    }

    std::string Export() {
        const ContactData lock;
        // The first record's kind chooses the translator for the whole list, so the list must not
        // be empty. The check is an EXPECT because gtest's ASSERT macros need a function that
        // returns void.
        EXPECT_EQ(For(m_records.First()->Kind()).Export(m_records, m_path.c_str(), nullptr), B_OK);
        return ReadFile(m_path);
    }

    bool ExportIsWellFormed() const {
        // The limits hold for the shell that std::system starts, not for the test: about 1 GB of
        // address space and 60 seconds. The path stands in single quotes and so must not contain
        // one. A missing xmllint also gives a status other than 0 and counts as not well formed.
        const std::string command =
            "ulimit -v 1000000; timeout 60 xmllint --noout '" + m_path + "'";
        return std::system(command.c_str()) == 0;
    }

    /// What a file holds, but an import leaves out.
    static void GiveIdentity(pimAttachable& record) {
        // These numbers have to agree with those in the sample files, or the comparison of the
        // whole text fails.
        record.SetUid(1);
        BMessage source(KIND_HANDHELD_SYNC);
        source.AddInt32("uid", 77);
        record.AddSyncSource(source);
    }

    void AddContact(const char* prefix, const char* first, const char* last) {
        const ContactData lock;
        pimName& name = m_store->contacts.Create()->Name();
        name.SetPrefix(prefix);
        name.SetFirst(first);
        name.SetLast(last);
    }

    void AddAttendeeContacts() {
        // The order gives the uids: Zoe Berg, made second, is the contact 2 that an attendee is
        // later expected to name. The nameless contact comes first so that an attendee with an
        // empty name would have something to match by mistake.
        AddContact("", "", "");
        AddContact("Dr.", "Zoe", "Berg");
        AddContact("", "Ann", "van der Lee");
    }

    RunningApplication m_application;
    RunningStore m_store;
    LiveFormats formats;
    pimObjects m_records;
    const std::string m_path = HomePath("out.xml");
};

TEST_F(XmlTranslators, AContactWithEveryPartIsReadAndWrittenAgainUnchanged) {
    const ContactData lock;
    // Empties each list a contact refers to and restarts its numbering, so that the entries made
    // by the import don't depend on what the store began with. The fold finishes both calls for
    // one list before it goes on to the next.
    const auto empty = [](auto&... lists) { ((lists.Clear(), lists.SetNextUid(0)), ...); };
    empty(m_store->addressKinds.Kinds(), m_store->phoneKinds.Kinds(), m_store->emailKinds.Kinds(),
          m_store->groups.Groups());

    pimContact* contact = Import<pimContact>(Sample("contacts.xml"));
    ASSERT_EQ(m_records.Size(), 1);
    EXPECT_STREQ(contact->Name().GetFullName(), "Dr. Zoë \"Zo\" O'Berg Jr.");
    // The expected texts hold what is easily lost on the way: a line break within a street, markup
    // characters, blanks at the start of a line and letters outside ASCII.
    EXPECT_STREQ(contact->Addresses().GetDefault()->Street1(), "1 Quay\nGate 2");
    EXPECT_STREQ(m_store->phoneKinds.Kinds().First()->AreaCodeMask(), "(###) ");
    EXPECT_STREQ(contact->Notes().FindByUid(1)->Text(), "one <&\n  two");
    EXPECT_EQ(contact->Notes().LastUid(), 2u);
    EXPECT_STREQ(contact->Properties().Get(2)->DisplayText(), "€12.50 a year");

    GiveIdentity(*contact);
    EXPECT_EQ(Export(), ReadFile(Sample("contacts.xml")));
    EXPECT_TRUE(ExportIsWellFormed());
}

TEST_F(XmlTranslators, AnEventWithEveryPartIsReadAndWrittenAgainUnchanged) {
    // Attendees are looked up among the store's contacts and skipped when unknown, so the contacts
    // must be there before the import.
    AddAttendeeContacts();
    pimEvent* event = Import<pimEvent>(Sample("events.xml"));
    ASSERT_EQ(m_records.Size(), 1);
    EXPECT_TRUE(event->IsUnavailable());
    EXPECT_EQ(event->NumberOfDays(), 2);
    EXPECT_EQ(event->Status(2), kStatusCancelled);
    // Occurrences count from 0, so 1 is the second.
    EXPECT_EQ(event->Occurance(LibDate(17, 6, 2001)), 1);
    EXPECT_STREQ(event->Description(), "one <&\ntwo");
    EXPECT_STREQ(event->Reminder().Sound().Location(), "Bell");

    GiveIdentity(*event);
    EXPECT_EQ(Export(), ReadFile(Sample("events.xml")));
    EXPECT_TRUE(ExportIsWellFormed());

    // After the restart the category can only come from what the store has kept. The lock is taken
    // afterwards, not held across the restart.
    m_store.Restart();

    const ContactData lock;
    EXPECT_TRUE(m_store->categories.Strings().InList("Rowing"));
}

TEST_F(XmlTranslators, AwkwardTextsReturnIntact) {
    std::string longLine;
    // Makes one line of 800 characters that ends in a blank.
    for (int word = 0; word < 400; ++word)
        longLine += "a ";
    // Each text tempts a reader or writer to change it: blanks alone, line breaks alone, tags that
    // look like the border between two records, and text that already looks escaped. XML readers
    // turn a bare carriage return into a line feed, so that one survives only if it is written in
    // another form.
    for (const std::string& text : std::initializer_list<std::string>{
             longLine, " ", "\n\n", "\ta\tb \n \r\nc\t", "x\n</CONTACT>\n<CONTACT>",
             "&amp; &#10; <P/> ]]> <?xml \"'", "日本語 🙂"}) {
        auto* contact = new pimContact;
        contact->Name().SetLast(text.c_str());
        pimNote* note = contact->Notes().Create();
        note->SetSubject(text.c_str());
        note->SetText(text.c_str());
        // The previous round left its imported contact here; without this the export would hold
        // two records and the size check below would fail.
        m_records.Clear();
        m_records.Insert(contact);
        Export();
        EXPECT_TRUE(ExportIsWellFormed()) << text;

        contact = Import<pimContact>(m_path);
        ASSERT_EQ(m_records.Size(), 1) << text;
        EXPECT_EQ(contact->Name().Last().View(), text);
        EXPECT_EQ(contact->Notes().First()->Subject().View(), text);
        EXPECT_EQ(contact->Notes().First()->Text().View(), text);
    }
}

TEST_F(XmlTranslators, ControlCharactersAreLeftOutSoThatOtherReadersTakeTheFile) {
    // XML 1.0 forbids the bytes 01, 1B and 1F but allows the tab and 7F, so just those three are
    // missing from the text expected below. The blanks at both ends must stay.
    const std::string text = "\x01 Zo\xC3\xAB\x1B\"B\"\x7F\t& \x1F";
    const std::string visible = " Zo\xC3\xAB\"B\"\x7F\t& ";
    auto* contact = new pimContact;
    contact->Name().SetLast(text.c_str());
    // Two lines show that the break between them is kept while each is stripped of its control
    // characters.
    contact->Notes().Create()->SetText((text + '\n' + text).c_str());
    m_records.Insert(contact);
    Export();
    EXPECT_TRUE(ExportIsWellFormed());
    contact = Import<pimContact>(m_path);
    ASSERT_NE(contact, nullptr);
    EXPECT_EQ(contact->Name().Last().View(), visible);
    EXPECT_EQ(contact->Notes().First()->Text().View(), visible + '\n' + visible);

    auto* event = new pimEvent;
    event->SetTitle(text.c_str());
    event->SetDescription((text + '\n' + text).c_str());
    m_records.Clear();
    m_records.Insert(event);
    Export();
    EXPECT_TRUE(ExportIsWellFormed());
    event = Import<pimEvent>(m_path);
    ASSERT_NE(event, nullptr);
    EXPECT_EQ(event->Title().View(), visible);
    EXPECT_EQ(event->Description().View(), visible + '\n' + visible);

    // Reading is more lenient than writing: a reference to character 1 is taken as that byte,
    // though an export would leave it out.
    contact = ImportText<pimContact>(
        "<CONTACTS>\n<CONTACT>\n<NAME><LAST>a&#1;b</LAST></NAME>\n</CONTACT>\n</CONTACTS>\n");
    // The literal is in two pieces because a hex escape takes every hex digit that follows:
    // "\x01b" would be the single byte 1B.
    EXPECT_EQ(contact->Name().Last().View(), "a\x01"
                                             "b");
}

TEST_F(XmlTranslators, ReferencesFollowNamesAndLastForOneFile) {
    // A group of another name is in the store before the file is read, so that the file's group
    // numbers need not be the store's. A reference taken over by number alone could then land on
    // the wrong group.
    m_store.Locked([&] { return m_store->groups.Groups().Find("Family of ours", true); });
    Import<pimContact>(Sample("contacts.xml"));
    m_store.Restart();

    const ContactData lock;
    const pimGroupList& groups = m_store->groups.Groups();
    const pimAddressLocationList& addressKinds = m_store->addressKinds.Kinds();
    // Reads the sizes afresh at each call. The second import of the same file must find every
    // group and kind by name and add none.
    const auto sizes = [&] {
        return std::tuple(groups.Size(), addressKinds.Size(), m_store->phoneKinds.Kinds().Size(),
                          m_store->emailKinds.Kinds().Size());
    };
    const auto sizesAfterFirst = sizes();
    pimContact* contact = Import<pimContact>(Sample("contacts.xml"));
    EXPECT_EQ(sizes(), sizesAfterFirst);
    EXPECT_STREQ(groups.FindByUid(*contact->Groups().First())->Name(), "Choir");
    EXPECT_EQ(contact->Addresses().DefaultUid(), addressKinds.Find("Boat & shed")->Uid());

    // The IDs used here are declared nowhere in this text, and what the file before it declared
    // must not be remembered. The group and the empty address are dropped, as is the attachment,
    // while the email stays with account 0 and is not the default. The record counts although the
    // closing CONTACTS tag is missing.
    contact = ImportText<pimContact>("<CONTACTS>\n<CONTACT>\n<GROUP ID=\"2\"/>\n"
                                     "<EMAIL ID=\"1\" DEFAULT=\"true\">a@b</EMAIL>\n"
                                     "<ADDRESS ID=\"2\" DEFAULT=\"TRUE\"></ADDRESS>\n"
                                     "<ATTACHMENT KIND=\"contact\">Ann</ATTACHMENT>\n</CONTACT>\n");
    EXPECT_TRUE(contact->Groups().IsEmpty());
    EXPECT_EQ(contact->Emails().First()->Account(), 0u);
    EXPECT_FALSE(contact->Emails().First()->Default());
    EXPECT_TRUE(contact->Addresses().IsEmpty());
    EXPECT_TRUE(contact->Attachments().IsEmpty());
}

TEST_F(XmlTranslators, OnlyTheTranslatorOfItsRootTakesAFile) {
    // The contacts root appears here only inside a comment and the real root is another, so no
    // translator may take the file. The next file turns this round: a comment comes first, and the
    // root is in lower case and never closed.
    WriteFile(HomePath("other.xml"), "<?xml version=\"1.0\"?>\n<!-- <CONTACTS> -->\n<feed/>\n");
    WriteFile(HomePath("noted.xml"), "<?xml version=\"1.0\"?>\n<!-- <a> -->\n<contacts>\n");
    const ContactData lock;
    const auto best = [this](const std::string& path) {
        return formats.Registry().Find(path.c_str(), 0.9f);
    };
    EXPECT_EQ(best(Sample("contacts.xml")), &For(KIND_CONTACT));
    EXPECT_EQ(best(HomePath("noted.xml")), &For(KIND_CONTACT));
    EXPECT_EQ(best(Sample("events.xml")), &For(KIND_EVENT));
    EXPECT_EQ(best(HomePath("other.xml")), nullptr);
    EXPECT_EQ(Import<pimContact>(Sample("events.xml")), nullptr);
}

TEST_F(XmlTranslators, ADamagedOrUnfinishedRecordCostsNoOther) {
    // Three events: the first closes TITLE with the wrong tag, the last is cut off, and the one
    // between must survive. Its tags differ in case, and the line break and indentation inside its
    // title vanish, which makes "Go" and "od" into "Good".
    const pimEvent* event = ImportText<pimEvent>(
        "<EVENTS>\r\n<EVENT>\r\n<TITLE>Bad</TYPE>\r\n</EVENT>\r\n"
        "  <event uid=\"3\">\r\n<title>Go\r\n  od</title>\r\n</Event>\r\n<EVENT>\r\n<TITLE>Cut");
    ASSERT_EQ(m_records.Size(), 1);
    EXPECT_STREQ(event->Title(), "Good");
}

TEST_F(XmlTranslators, ARecordThatCannotBeReadIsNamedAmongTheProblems) {
    // The stray "]]>" after the CDATA section is not allowed in XML text, so the first contact
    // fails with one problem, and Ann is still read.
    ImportText<pimContact>("<CONTACTS>\n<CONTACT>\n<![CDATA[a]]>]]>b\n</CONTACT>\n"
                           "<CONTACT>\n<NAME><FIRST>Ann</FIRST></NAME>\n</CONTACT>\n</CONTACTS>\n");
    EXPECT_EQ(m_records.Size(), 1);
    EXPECT_THAT(For(KIND_CONTACT).Problems(), testing::ElementsAre("We ran out of room!"));

    // Problems belong to the latest import, so one without trouble has to empty the list.
    ImportText<pimContact>("<CONTACTS>\n<CONTACT>\n</CONTACT>\n</CONTACTS>\n");
    EXPECT_TRUE(For(KIND_CONTACT).Problems().empty());
}

TEST_F(XmlTranslators, ImpossibleOccurrencesAndUnknownAttendeesAreSkipped) {
    AddAttendeeContacts();
    // Of the statuses only 30 is accepted, and it stretches the list to 31 entries, 0 to 30, with
    // the gaps filled by "needs action". Accepting 2000000000 would ask for two billion. Attendees
    // go by name: UID 2 is Zoe's, yet "Nobody Known" is skipped, while "Mrs. Zoe A. Berg Jr."
    // finds "Dr. Zoe Berg" despite the other title, the initial and the suffix.
    pimEvent* event = ImportEvent(R"(
        <STATUS OCCURENCE="-1">Completed</STATUS>
        <STATUS OCCURENCE="2000000000">Completed</STATUS>
        <STATUS OCCURENCE="30">Tentative</STATUS>
        <ATTENDEES>
            <CONTACT NAME=""/>
            <CONTACT UID="2" NAME="Nobody Known"/>
            <CONTACT NAME="Mrs. Zoe A. Berg Jr."/>
        </ATTENDEES>)");
    EXPECT_EQ(event->Statuses().Size(), 31);
    EXPECT_EQ(event->Status(0), kStatusNeedsAction);
    ASSERT_EQ(event->Attendees().Size(), 1);
    EXPECT_EQ(event->Attendees().First()->Contact(), 2u);
}

TEST_F(XmlTranslators, OnlyAnUpperCaseParagraphMarkBreaksALine) {
    // An empty pair of P tags counts like the short form, while the lower-case mark disappears and
    // joins "two" to "three".
    const pimEvent* event = ImportEvent("<NOTES>one<P/>two<p/>three<P></P>four</NOTES>");
    EXPECT_EQ(event->Description().View(), "one\ntwothree\nfour");
}

TEST_F(XmlTranslators, EveryRuleOfTheRepeatMenuReturnsButNoneThatCannotAdvance) {
    const ContactData lock;
    for (const pimRepeatContext* preset : m_store->repeatPresets.Presets()) {
        if (preset->Rule().IsEmpty())
            continue;
        // Adds a count to the preset's rule, and the whole text must come back unchanged.
        const std::string rule = preset->Rule().String() + std::string(" #4");
        EXPECT_EQ(ImportEvent("<REPEAT>" + rule + "</REPEAT>")->GetRepeatCycle().View(), rule);
    }
    // An interval of zero or less would never reach a next date, and the middle rule is in another
    // notation. Each must leave the event without a repeat.
    for (const std::string rule : {"D0 #0", "FREQ=WEEKLY", "W-1 MO #0"})
        EXPECT_FALSE(ImportEvent("<REPEAT>" + rule + "</REPEAT>")->HasRepeat()) << rule;
}

TEST_F(XmlTranslators, WithEveryPartOffOnlyTheCoreIsWritten) {
    const ContactData lock;
    Import<pimContact>(Sample("contacts.xml"));
    // An empty settings message switches off every optional part, so the first contact follows the
    // header directly.
    For(KIND_CONTACT).Restore(BMessage());
    const std::string text = Export();
    EXPECT_THAT(text, HasSubstr("\t</HEADER>\n\t<CONTACT UID"));
    EXPECT_THAT(text,
                testing::EndsWith("</NAME>\n\t\t<FLAG>4</FLAG>\n\t</CONTACT>\n</CONTACTS>\n"));
    // The folder does not exist, and the export has to report that as an error.
    EXPECT_NE(For(KIND_CONTACT).Export(m_records, HomePath("no/such.xml").c_str(), nullptr), B_OK);
}

TEST_F(XmlTranslators, ABoxClearedInTheExportWindowLeavesItsPartOutAndStaysCleared) {
    AddAttendeeContacts();
    const pimEvent* event = Import<pimEvent>(Sample("events.xml"));
    // The window exports from the store, so it gets a copy; the event in m_records remains for the
    // last export of this test.
    m_store.Locked([&] { return m_store->events.Insert(new pimEvent(*event)); });
    {
        const auto window = Show(new ExportWindow(*formats));
        PickFromField(window.get(), "object", "Events");
        PickFromField(window.get(), "translator", "XML Event");
        Click(window.get(), "xml_event/contacts");
        Click(window.get(), "select_file");
        // An earlier test may have left one, and the file panel would ask about it.
        std::filesystem::remove(m_path);
        SaveFileAs(m_path);
        Click(window.get(), "apply");
        AnswerAlert("OK");
    }
    // Asking for REPEAT as well keeps an empty file from passing. AllOf needs no using line, as it
    // is found through its arguments' namespace.
    const auto withoutAttendees = AllOf(Not(HasSubstr("<ATTENDEES>")), HasSubstr("<REPEAT>"));
    EXPECT_THAT(ReadFile(m_path), withoutAttendees);
    m_store.Restart();
    // Writes over the window's file, so what is checked here comes from the translator's settings
    // after the restart.
    EXPECT_THAT(Export(), withoutAttendees);
}

} // namespace
