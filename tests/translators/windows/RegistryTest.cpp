/*
 * Checks how the registry picks a translator for a file, how translator settings pass through
 * archives, and what becomes of imported kinds, groups, categories, addresses and text. The
 * registry tests need nothing but translators with scores set by hand, so they can trace each
 * choice and each stored value. The later tests mostly build a running store with its live formats
 * and hold a ContactData lock while they read the shared lists. Expected uids are looked up in
 * that store by name, never written down as numbers.
 */
#include "NameListTranslator.h"
#include "model/records/pimContact.h"
#include "model/records/pimObjects.h"
#include "model/settings/kinds/SharedAddressLocationData.h"
#include "model/settings/kinds/SharedEmailAccountData.h"
#include "model/settings/kinds/SharedPhoneLocaleData.h"
#include "model/settings/lists/ListSettings.h"
#include "model/settings/lists/SharedGroupsData.h"
#include "model/settings/recordlists/SharedContactList.h"
#include "model/settings/services/SharedTranslatorData.h"
#include "support/LiveFormats.h"
#include "support/StoredBytes.h"
#include "support/TestPaths.h"
#include "support/driver/RunningApplication.h"
#include "support/store/RunningStore.h"
#include "translators/AdoptRecords.h"
#include "translators/ImportRun.h"
#include "translators/ldif/pimTranslatorLDIF.h"
#include "translators/mail/pimTranslatorMail.h"
#include "translators/people/pimTranslatorPeople.h"
#include "translators/pimTranslatorManager.h"
#include "translators/vcard/pimTranslatorVcard.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

NameListTranslator* Register(pimTranslatorManager& registry, const char* key, float score) {
    // Nothing here deletes the translator. The pointer returned is for looking at it while the
    // registry still holds it.
    auto* translator = new NameListTranslator(key, KIND_CONTACT, score);
    registry.Add(translator);
    return translator;
}

TEST(TranslatorRegistry, TheEarliestOfTheBestScoresAboveTheThresholdWins) {
    pimTranslatorManager registry;
    Register(registry, "zero", 0);
    // A score of 0 means the file is not supported, so it does not win even against a threshold of
    // -1.
    EXPECT_EQ(registry.Find("file", -1), nullptr);
    const pimTranslator* text = Register(registry, "text", 0.9f);
    EXPECT_EQ(registry.Find("file", 0), text);
    // A drop asks for more certainty: 0.9 is enough for a threshold of 0 but not for this one.
    EXPECT_EQ(registry.Find("file", pimTranslatorManager::kDropThreshold), nullptr);
    const pimTranslator* first = Register(registry, "first", 1);
    Register(registry, "second", 1);
    // Both new translators score 1 and beat the 0.9 of "text". On a tie the one added first is
    // kept, so adding "second" changes nothing.
    EXPECT_EQ(registry.Find("file", 0), first);
}

TEST(TranslatorRegistry, KeepsWhatAnArchiveLacksAndWhatItDoesNotKnow) {
    pimTranslatorManager writer;
    // The archive carries the registry's own choices beside the settings of its translators.
    writer.SetCollisionCheck(pimTranslatorManager::kPrompt);
    Register(writer, "known", 0.25f);
    Register(writer, "foreign", 0.5f);
    BMessage archive;
    writer.Archive(archive);

    pimTranslatorManager reader;
    // The reader shares only "known" with the writer. It has never heard of "foreign", and the
    // archive has never heard of "newer". Each score differs from the archived ones, so a value
    // that was read can be told from one that was kept.
    const NameListTranslator* known = Register(reader, "known", 1);
    const NameListTranslator* newer = Register(reader, "newer", 0.75f);
    reader.Restore(archive);
    // The archived 0.25 replaces the 1 given at registration, while "newer" has no entry and keeps
    // its 0.75.
    EXPECT_EQ(known->score, 0.25f);
    EXPECT_EQ(newer->score, 0.75f);

    BMessage again;
    reader.Archive(again);
    // The entry read earlier must be replaced, not joined by a second one, when the reader writes
    // its own settings for "known".
    EXPECT_EQ(again.CountItems("known"), 1);
    BMessage foreign;
    // Settings for a translator that is not registered have to be carried along, or saving once
    // without it would lose them.
    ASSERT_EQ(again.FindMessage("foreign", &foreign), B_OK);
    EXPECT_EQ(foreign.FindFloat("score"), 0.5f);

    // An empty archive must leave the registry in a state that Check accepts. It is switching off
    // all three duplicate criteria that makes Check fail.
    reader.Restore(BMessage());
    EXPECT_TRUE(reader.Check());
    reader.SetDuplicateCriteria({false, false, false});
    EXPECT_FALSE(reader.Check());
}

// Flattens everything a translator archives into one string, so that two translators can be
// compared on all their stored settings at once, names and types included.
std::string ArchivedBytes(const pimTranslator& translator) {
    BMessage archive;
    translator.Archive(archive);
    std::string bytes(archive.FlattenedSize(), '\0');
    archive.Flatten(bytes.data(), archive.FlattenedSize());
    return bytes;
}

// Data files of earlier versions hold these settings under these names; each kind differs from the
// others and from its default, so that a name read into the wrong field or not at all shows.
TEST(TranslatorRegistry, EachFormatsSettingsAreStoredAsDataFilesHoldThem) {
    // Each factory makes a translator with its defaults when passed false, and with the distinct
    // kinds set when passed true. The first serves to read an archive into, the second to write
    // one.
    const std::pair<const char*, std::function<std::unique_ptr<pimTranslator>(bool)>> cases[] = {
        {"people",
         [](bool set) {
             auto people = std::make_unique<pimTranslatorPeople>();
             if (set) {
                 people->SetNameOrder(1);
                 people->SetAddress(2);
                 people->SetCompany(3);
                 people->SetHomePhone(4);
                 people->SetWorkPhone(5);
                 people->SetFax(6);
                 people->SetEmail(7);
             }
             return people;
         }},
        {"ldif",
         [](bool set) {
             auto ldif = std::make_unique<pimTranslatorLDIF>();
             if (set) {
                 ldif->SetEmail(2);
                 ldif->SetAddress(3);
                 ldif->SetWorkPhone(4);
                 ldif->SetHomePhone(5);
                 ldif->SetFaxPhone(6);
                 ldif->SetPagerPhone(7);
                 ldif->SetCellularPhone(8);
                 ldif->SetWorkAddress(9);
                 ldif->SetHomeAddress(10);
             }
             return ldif;
         }},
    };
    for (const auto& [name, make] : cases) {
        // The callback turns an archive back into bytes by way of a fresh translator. Since that
        // one starts from the defaults, a setting that Restore passes over keeps its default and
        // the bytes no longer match.
        ExpectStoredBytes(std::string("tests/translators/windows/data/") + name + ".archive",
                          ArchivedBytes(*make(true)), [&](const BMessage& archive) {
                              const std::unique_ptr<pimTranslator> read = make(false);
                              read->Restore(archive);
                              return ArchivedBytes(*read);
                          });
    }
}

TEST(TranslatorRegistry, ANewFileTakesTheDefaultsSavedForEachFormat) {
    SharedTranslatorData settings;
    // Registered with 1 before the settings are loaded, so that the saved 0.5 has a translator to
    // go to and is seen to replace something.
    const NameListTranslator* translator = Register(pimTranslatorManager::Of(settings), "own", 1);
    BMessage defaults;
    defaults.AddFloat("score", 0.5f);
    // Written under the translator's own key, which is how the registry's settings find the
    // defaults for "own".
    ASSERT_TRUE(SharedData("own", 0).Write(defaults));
    static_cast<SharedData&>(settings).SetFromSystem();
    EXPECT_EQ(translator->score, 0.5f);
}

// The uids of the built-in kinds differ from file to file, so each is looked up by name.
TEST(TranslatorRegistry, ANewFileConvertsEachTypeToTheKindOfItsName) {
    pimTranslatorManager::Install();
    LiveFormats formats;
    const RunningStore store;
    const ContactData lock;
    pimTranslatorManager& registry = formats.Registry();
    // The lookup is dereferenced and cast unchecked here and below, so each key has to be
    // registered with a translator of exactly the type named.
    auto& vcard = static_cast<pimTranslatorVcard&>(*registry.FindByName(kVcardFormat.key));
    const auto& ldif = static_cast<pimTranslatorLDIF&>(*registry.FindByName(kLdifFormat.key));
    const auto& mail = static_cast<pimTranslatorMail&>(*registry.FindByName(kMailFormat.key));
    const auto phone = [&](const char* name) {
        return store->phoneKinds.Kinds().Find(name)->Uid();
    };
    const auto email = [&](const char* name) {
        return store->emailKinds.Kinds().Find(name)->Uid();
    };
    const auto address = [&](const char* name) {
        return store->addressKinds.Kinds().Find(name)->Uid();
    };
    // Each pair holds the uid a translator has settled on and the uid the store gives the kind of
    // the expected name. The defaults differ by list: a phone number or address without a known
    // type is Office, an email is Home. "voice" says nothing of a place either, yet it goes to
    // Home and not to the phone default.
    const std::pair<uint32, uint32> cases[] = {
        {vcard.PhoneMap().FindByName("cell"), phone("Portable")},
        {vcard.PhoneMap().FindByName("home;fax"), phone("Home FAX")},
        {vcard.PhoneMap().FindByName("voice"), phone("Home")},
        {vcard.PhoneMap().FindDefault(), phone("Office")},
        {vcard.EmailMap().FindDefault(), email("Home")},
        {vcard.EmailMap().FindByName("work"), email("Office")},
        {vcard.AddressMap().FindDefault(), address("Office")},
        {vcard.AddressMap().FindByName("postal"), address("Postal")},
        {ldif.CellularPhone(), phone("Portable")},
        {ldif.FaxPhone(), phone("Office FAX")},
        {ldif.Email(), email("Home")},
        {ldif.WorkAddress(), address("Office")},
        {mail.Email(), email("Home")},
    };
    // Two uids say little when they differ, so the index is printed. Counting from 0, a failure at
    // 4 is the default email of a card.
    for (size_t index = 0; index < std::size(cases); ++index)
        EXPECT_EQ(cases[index].first, cases[index].second) << index;
    // A type that no kind is named for gives 0. It does not fall back to the default, which is
    // Office for addresses.
    EXPECT_EQ(vcard.AddressMap().FindByName("intl"), 0u);
}

// As a drop or the import window finds them.
TEST(TranslatorRegistry, TellsCardsFromCalendarsByWhatTheyHold) {
    pimTranslatorManager::Install();
    LiveFormats formats;
    const RunningStore store;
    const ContactData lock;
    const pimTranslatorManager& registry = formats.Registry();
    // The first two names have the extension of the other format, so the contents must outweigh
    // the name. The last file is empty and leaves only its extension to go by, which still has to
    // be enough for a drop.
    const struct {
        const char* name;
        const char* contents;
        const char* translator;
    } cases[] = {
        {"Calendar.vcf", "BEGIN:VCALENDAR\r\nVERSION:1.0\r\nEND:VCALENDAR\r\n", "vcalendar"},
        {"Contacts.vcs", "BEGIN:VCARD\r\nVERSION:2.1\r\nN:Doe;Jo\r\nEND:VCARD\r\n", "vcard"},
        {"Contacts.vcf", "BEGIN:VCARD\r\nVERSION:2.1\r\nN:Doe;Jo\r\nEND:VCARD\r\n", "vcard"},
        {"Calendar.vcs", "", "vcalendar"},
    };
    for (const auto& [name, contents, key] : cases) {
        const std::string path = HomePath(name);
        WriteFile(path, contents);
        const pimTranslator* found =
            registry.Find(path.c_str(), pimTranslatorManager::kDropThreshold);
        // When nothing is found the empty string stands in, so that the case fails by name instead
        // of reading through a null pointer. The std::string on the right makes this a comparison
        // of text and not of pointers.
        EXPECT_EQ(found ? found->Name().String() : "", std::string(key)) << name;
    }
}

// A second work number is a work number still, not a home one; a second mobile is no car phone.
TEST(AdoptContacts, KeepsTheKindOfEachNumberBesideAnotherOfIt) {
    const RunningStore store;
    LiveFormats formats;
    const ContactData lock;
    const auto phone = [&](const char* name) {
        return store->phoneKinds.Kinds().Find(name)->Uid();
    };
    const auto email = [&](const char* name) {
        return store->emailKinds.Kinds().Find(name)->Uid();
    };
    pimObjects imported;
    auto* contact = new pimContact;
    imported.Insert(contact);
    // The repeats are the point: the second "Office" and the second "Portable" are the ones that
    // could be moved to a neighbouring kind. The number itself is the same throughout, as only the
    // kinds are compared.
    for (const char* kind : {"Office", "Office", "Portable", "Portable", "Pager"})
        contact->PhoneNumbers().Add(phone(kind), "1", "", false);
    for (const char* address : {"a@x", "b@x"})
        contact->Emails().Add(email("Office"), address, false);
    contact->Addresses().Add(store->addressKinds.Kinds().Find("Office")->Uid());
    contact->Addresses().Add(store->addressKinds.Kinds().Find("Office")->Uid());

    // The contact is read back from the store by the uid reported as added, so what is checked is
    // the adopted record and not merely the one built above.
    const uint32 uid = AdoptContacts(*formats, imported, nullptr).added.front();
    std::string kinds;
    const pimContact& result = *store->contacts.FindByUid(uid, false);
    // Phones, emails and addresses go into one string in that order, so a kind that is lost,
    // added, changed or moved shows in a single comparison. The four "Office" at the end of the
    // expected text are two emails and two addresses.
    for (const pimPhoneNumber* number : result.PhoneNumbers())
        kinds += std::string(store->phoneKinds.Kinds().FindByUid(number->Uid())->Name()) + ',';
    for (const pimEmail* address : result.Emails())
        kinds += std::string(store->emailKinds.Kinds().FindByUid(address->Account())->Name()) + ',';
    for (const pimAddress* address : result.Addresses())
        kinds += std::string(store->addressKinds.Kinds().FindByUid(address->Uid())->Name()) + ',';
    EXPECT_EQ(kinds, "Office,Office,Portable,Portable,Pager,Office,Office,Office,Office,");
}

TEST(ImportRun, NewGroupsAndCategoriesAreAddedOnceAndSurviveARestart) {
    const driver::RunningApplication application;
    RunningStore store;
    LiveFormats formats;
    // Counted beforehand because the store may start with categories of its own.
    const int32 categories = store.Locked([&] { return store->categories.Strings().Size(); });
    const uint32 rowers = store.Locked([&] {
        // The run lives inside the locked block, so it is gone before the lock is released and
        // before the restart.
        ImportRun run(*formats);
        for (const char* category : {"Regatta", "", "Regatta"})
            run.AddCategory(category);
        EXPECT_EQ(run.GroupUid(""), 0u);
        const uint32 uid = run.GroupUid("Rowers");
        // Asking again for a name the run has just added must find that group and not make
        // another.
        EXPECT_EQ(run.GroupUid("Rowers"), uid);
        return uid;
    });
    store.Restart();
    const ContactData lock;
    // Of "Regatta", an empty name and "Regatta" again, only the first adds anything, hence one
    // more than before.
    EXPECT_EQ(store->categories.Strings().Size(), categories + 1);
    ASSERT_NE(store->groups.Groups().Find("Rowers"), nullptr);
    // A new run knows nothing of the earlier one, so an equal uid shows that the group was found
    // by name in the reloaded store.
    EXPECT_EQ(ImportRun(*formats).GroupUid("Rowers"), rowers);
}

TEST(Translator, TidiesAddressesByTheSharedLists) {
    const driver::RunningApplication application;
    const RunningStore store;
    LiveFormats formats;
    const ContactData lock;
    // The Verify functions change the string they are given in place. Taking text by value gives
    // each case its own copy, and the result is copied out because a view would end with it.
    const auto tidied = [&](void (*verify)(const FormatContext&, LibString&), LibString text) {
        verify(*formats, text);
        return std::string(text.View());
    };
    EXPECT_EQ(tidied(pimTranslator::VerifyState, "IL"), "Illinois");
    // Abbreviations of states are matched with their case, whereas names of countries are matched
    // without it and take the spelling of the list. What matches nothing is left as it came.
    EXPECT_EQ(tidied(pimTranslator::VerifyState, "il"), "il");
    EXPECT_EQ(tidied(pimTranslator::VerifyCountry, "cANADA"), "Canada");
    EXPECT_EQ(tidied(pimTranslator::VerifyCountry, "atlantis"), "atlantis");
    const int32 cities = store->cities.Strings().Size();
    // Unlike the two above, an unknown city is added to the shared list. "Ys" is added once, its
    // repeat is found there, and the empty name is ignored, so the list grows by one.
    for (const char* city : {"Ys", "", "Ys"})
        pimTranslator::VerifyCity(*formats, city);
    EXPECT_EQ(store->cities.Strings().Size(), cities + 1);
}

TEST(ImportText, WhatIsNotUtf8IsReadAsCodePage1252) {
    using namespace std::string_view_literals;
    // Bytes count as UTF-8 only where they form a valid sequence; others are read singly. EB
    // before a space becomes ë, and E2 82 is cut short of its third byte. C0 AF and E0 80 AF are
    // overlong forms of a slash, and ED A1 A1 would be the surrogate D861. In the last case E9
    // alone and the pair C3 A9 both give é, so the choice is not made for the text as a whole.
    // Zero bytes are dropped, and sv keeps the literals from ending at them.
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"Zoë 日本 😀", "Zoë 日本 😀"},
        {"Zo\xEB \x80\x9F\x92", "Zoë €Ÿ’"},
        {"cut \xE2\x82", "cut â‚"},
        {"\xC0\xAF\xE0\x80\xAF", "À¯à€¯"},
        {"\xED\xA1\xA1", "í¡¡"},
        {"a\0b"sv, "ab"},
        // Long plain runs are stepped over in words, which must still stop at each odd byte.
        {"12345678\xE9 and 87654321\0 then 1234567\xC3\xA9"sv,
         "12345678é and 87654321 then 1234567é"},
    };
    for (const auto& [bytes, text] : cases)
        EXPECT_EQ(ToUtf8(bytes), text);

    // The UTF-8 mark must not become part of "one". A CR LF pair ends one line, the LF after it
    // makes the empty line, a lone CR ends "two", and "three" needs no ending.
    WriteFile(HomePath("marked"), "\xEF\xBB\xBFone\r\n\ntwo\rthree");
    // The lines gathered below are views into this string, so it has to be named and outlive them.
    const std::string text = LoadImportText(HomePath("marked").c_str());
    std::vector<std::string_view> lines;
    for (std::string_view rest = text; !rest.empty();)
        lines.push_back(TakeLine(rest));
    EXPECT_EQ(lines, (std::vector<std::string_view>{"one", "", "two", "three"}));
}

} // namespace
