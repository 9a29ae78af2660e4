/*
 * Checks which records a query selects and which conditions it accepts as valid. A selection takes
 * two passes: the include conditions pick from all records, then the exclude conditions thin out
 * what the first pass left. The uids that remain are joined into one string, which relies on new
 * lists numbering their records from 1 and on uids of one digit.
 */
#include "model/events/pimEventList.h"
#include "model/query/pimQuery.h"
#include "model/records/pimContactList.h"

#include <gtest/gtest.h>

namespace {

using Item = pimQueryItem;

Item Include(const char* field, Item::QueryOperator comparison, const char* value) {
    return {Item::kInclude, field, comparison, value};
}

Item Exclude(const char* field, Item::QueryOperator comparison, const char* value) {
    return {Item::kExclude, field, comparison, value};
}

/// The uids that both passes leave, such as "13".
template <typename List>
std::string Found(const List& records, const std::vector<Item>& conditions,
                  bool ignoreCase = false) {
    pimQuery query;
    query.SetCaseInsensitive(ignoreCase);
    // The query gets heap copies, so the vector passed in may be a temporary of the caller.
    for (const Item& condition : conditions)
        query.Insert(new Item(condition));

    List included;
    List shown;
    query.Obtain(records, Item::kInclude, included);
    // The second pass reads the result of the first, so a record has to survive both. A pass
    // without conditions of its own action lets every record through.
    query.Obtain(included, Item::kExclude, shown);
    std::string uids;
    for (const pimObject* record : shown)
        uids += std::to_string(record->Uid());
    // Both lists refer to records that the caller's list still holds, so they let go of them
    // before they are destroyed.
    included.UnLinkAll();
    shown.UnLinkAll();
    return uids;
}

} // namespace

TEST(Query, SelectsContacts) {
    pimContactList contacts;
    for (const auto& [first, city] :
         {std::pair{"Jane", "Boston"}, {"Dan", "Salem"}, {"Zoe", "Boston"}, {"", ""}}) {
        pimContact* contact = contacts.Create();
        contact->Name().SetFirst(first);
        contact->Addresses().Create();
        // The city goes into the second address and the first has none, so a city is found only by
        // looking past the first address.
        contact->Addresses().Create()->SetCity(city);
    }
    contacts[0]->Emails().Create()->SetAddress("jane@example.org");
    // "Quay" stands in the second street line of one contact and in the third of another. The
    // condition on "address" below finds only the former.
    contacts[0]->Addresses().First()->SetStreet2("Quay");
    contacts[1]->Addresses().First()->SetStreet3("Quay");
    contacts[1]->PhoneNumbers().Create()->SetNumber("555-1234");
    contacts[2]->KeyWords().Add("sailing");
    contacts[2]->SetMarked(true);

    // Include conditions must all hold: "an" fits Jane and Dan, Boston fits Jane and Zoe, which
    // leaves uid 1. One fitting exclude condition is enough to drop a record: the x in Jane's
    // e-mail address drops 1, Salem drops 2, and "34" remains. An empty value lets everyone in and
    // drops no one, while "*" asks for any text and so passes over the nameless fourth contact.
    const struct {
        std::vector<Item> conditions;
        const char* uids;
        bool ignoreCase = false;
    } cases[] = {
        {{Include("first", Item::kContains, "an"), Include("city", Item::kEqualTo, "Boston")}, "1"},
        {{Include("first", Item::kEqualTo, ""), Exclude("first", Item::kContains, "")}, "1234"},
        {{Include("first", Item::kEqualTo, "*")}, "123"},
        {{Include("first", Item::kEqualTo, "ZOE")}, ""},
        {{Include("first", Item::kEqualTo, "ZOE")}, "3", true},
        {{Include("first", Item::kMoreThan, "Jane")}, "3"},
        {{Include("first", Item::kLessThan, "Jane")}, "2"},
        {{Include("address", Item::kBeginsWith, "Qu")}, "1"},
        {{Include("phone_number", Item::kEndsWith, "34")}, "2"},
        {{Include("key_words", Item::kBeginsWith, "sail")}, ""},
        {{Include("key_words", Item::kLessThan, "sailing")}, "3"},
        {{Include("marked", Item::kEqualTo, "True")}, ""},
        {{Exclude("email_addr", Item::kContains, "x"), Exclude("city", Item::kEqualTo, "Salem")},
         "34"},
    };
    for (const auto& entry : cases)
        EXPECT_EQ(Found(contacts, entry.conditions, entry.ignoreCase), entry.uids)
            << &entry - cases;
}

// Comparing a query with a contact differs from the two passes. Without conditions nothing
// matches, a fitting exclude condition counts as a match, and "ZOE" does not match "Zoe" although
// case is set to be ignored.
TEST(Query, MatchesAContactThatAnyConditionOfEitherActionMatches) {
    pimContact contact;
    contact.Name().SetFirst("Zoe");
    pimQuery query;
    query.SetCaseInsensitive(true);
    EXPECT_FALSE(query == contact);
    query.Insert(new Item(Include("first", Item::kEqualTo, "ZOE")));
    EXPECT_FALSE(query == contact);
    query.Insert(new Item(Exclude("first", Item::kBeginsWith, "Zo")));
    EXPECT_TRUE(query == contact);
}

TEST(Query, SelectsEvents) {
    pimEventList events;
    events.Create()->SetStatus(kStatusCompleted, 0);
    pimEvent* second = events.Create();
    // Status is set for 1 here and for 0 on the first event, and the condition on "status" finds
    // only the first.
    second->SetStatus(kStatusCompleted, 1);
    second->SetType(kEventToDo);
    second->SetDescription("Bring charts");
    second->SetTitle("Concert");
    second->SetCategory("Music");

    EXPECT_EQ(Found(events, {Include("status", Item::kEqualTo, "Completed")}), "1");
    // "notes" is tested against the description of an event, as "name" is against its title
    // further down.
    EXPECT_EQ(Found(events, {Include("notes", Item::kContains, "chart")}), "2");
    EXPECT_EQ(Found(events, {Include("access", Item::kEqualTo, "Public"),
                             Exclude("type", Item::kEqualTo, "To Do")}),
              "1");
    EXPECT_EQ(Found(events, {Exclude("name", Item::kContains, "cert")}), "1");
    EXPECT_EQ(Found(events, {Include("category", Item::kBeginsWith, "mus")}, true), "2");
    EXPECT_EQ(Found(events, {Include("priority", Item::kEqualTo, "*")}), "");
}

TEST(Query, NamesTheFirstInvalidCondition) {
    const struct {
        const char* field;
        const char* value;
        const char* error;
    } cases[] = {
        {"access", "public", "Access needs to be either : Private, Protected, Public"},
        {"access", "Public", ""},
        {"marked", "No", "Marked value needs to be either : True/False, Marked/Unmarked, or X/O"},
        {"deskbar", "false", ""},
        {"created", "rubbish", "Invalid date and time for creation."},
        {"last_modified", "5 March 2001", ""},
    };
    for (const auto& [field, value, error] : cases) {
        pimQuery query;
        // This condition is valid, so an error index of 1 proves that the index points at the
        // offending condition and not just at the start.
        query.Insert(new Item(Include("first", Item::kContains, "")));
        query.Insert(new Item(Include(field, Item::kEqualTo, value)));
        // An empty message in the table marks a row that must pass, for which the error index is
        // -1.
        const bool valid = *error == '\0';
        EXPECT_EQ(query.Validate(), valid) << value;
        EXPECT_EQ(query.ErrorIndex(), valid ? -1 : 1) << value;
        EXPECT_EQ(query.ErrorMessage(), error);
    }
}
