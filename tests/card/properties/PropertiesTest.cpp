/*
 * Drives the properties tab of an open card by clicks, keys and menus, then compares what the list
 * shows with what applying the card stores. The fixture starts on an empty contact; its helpers
 * turn a row index into a click, and values are read back by applying the card. Indexes are
 * positions in the list as it stands, so opening a group shifts the rows below it, and each test
 * relies on knowing which groups are open. Number and date formats belong to the store and are
 * changed under its lock, not through the card.
 */
#include "card/properties/PropertiesList.h"
#include "card/properties/PropertyEditorWindow.h"
#include "card/tabs/LowerTabs.h"
#include "model/events/pimEvent.h"
#include "model/settings/formats/SharedDateData.h"
#include "model/settings/formats/SharedNumericData.h"
#include "model/settings/kinds/SharedPropertyData.h"

#include <gtest/gtest.h>

using namespace driver;

namespace {

constexpr char kList[] = "custom/properties";

struct PropertiesTab : testing::Test, LowerTabs {
    PropertiesTab() : LowerTabs(kProperties) { Load(pimContact()); }

    /// The shown rows, as "label" or "label=text".
    Texts Rows() {
        return Read<PropertiesList>(kList, [](PropertiesList& list) {
            Texts rows;
            for (int32 index = 0; index < list.CountItems(); ++index) {
                const auto* row = static_cast<PropertyListItem*>(list.ItemAt(index));
                rows.push_back(row->Label().String());
                if (!row->IsGroup())
                    rows.back().append("=").append(row->DisplayText().View());
            }
            return rows;
        });
    }

    // Applies the card first, so text still in the editor counts without leaving its row. The
    // first property with the label wins, and the fallback text tells an absent property from one
    // with an empty value.
    std::string Applied(const char* label) {
        const auto contact = Apply();
        for (const pimProperty* property : contact->Properties()) {
            if (property->Label() == label)
                return property->Value().String();
        }
        return "missing";
    }

    // A click at 150 selects the row, while one at 5, near its left edge, opens the group.
    void Select(int32 index) { Click(Row(kList, index, 150)); }
    void Expand(int32 index) { Click(Row(kList, index, 5)); }
    // The menu is opened over row 0, but its commands act on the selected row: that is how Insert
    // reaches the group in row 2.
    void Pick(const MenuPath& path) { PickFromContextMenu(Row(kList, 0), path); }

    /// The group is row 2, and its properties follow.
    void AddGroupWith(const Texts& types) {
        // Row 2 is right only while both built-in groups are closed, so call this before opening
        // either.
        Click(card, "custom/add");
        Select(2);
        for (const std::string& type : types)
            Pick({"Insert", type});
    }

    void Rename(int32 index, const std::string& label) {
        Select(index);
        Click(card, "custom/rename");
        Type(label);
        // Moving to another row ends the label edit. It is also what brings up the alert when the
        // label is refused.
        Select(0);
    }

    OwnedWindow<PropertyEditorWindow> OpenEditor(int16 type, const BMessage& settings) {
        auto* editor = new PropertyEditorWindow(store.Context());
        editor->SetOwner(card);
        editor->SetProperty(type, settings);
        return Show(editor);
    }

    OwnedWindow<PropertyEditorWindow> OpenEditorOnSelection() {
        // The menu command only sends a request. The editor is then built here from the type and
        // settings which that request carries.
        Pick({"Properties…"});
        const BMessage request = Sent(MSG_EDIT_PROPERTY);
        BMessage settings;
        request.FindMessage("data", &settings);
        return OpenEditor(request.FindInt16("type"), settings);
    }

    static void Fill(BWindow* window, const char* name, const char* text) {
        auto* field = Get<BTextView>(window, name);
        Change(window, [&] { field->SetText(text); });
    }
};

TEST_F(PropertiesTab, ProtectsTheBuiltInGroups) {
    EXPECT_EQ(Rows(), (Texts{"Characteristics", "Location"}));
    Select(0);
    for (const char* button : {"custom/remove", "custom/rename", "custom/insert"})
        EXPECT_FALSE(IsEnabled(button)) << button;

    // The selection moves to a built-in group while the chooser is open.
    AddGroupWith({});
    Click(card, "custom/insert");
    BWindow* chooser = WaitForWindow("Select");
    Select(0);
    DoubleClick({Get(chooser, "list"), {20, 5}});
    // With the group open, a property wrongly added to it would show. Sex and Birthday are all it
    // holds, and the new group has gained nothing either.
    Expand(0);
    EXPECT_EQ(Rows(), (Texts{"Characteristics", "Sex=Male", "Birthday=", "Location", "Group 2"}));
}

TEST_F(PropertiesTab, InventsNoBirthday) {
    // Opening row 0 puts Sex in row 1 and Birthday in row 2.
    Expand(0);
    // Visiting the empty date and leaving it again must not fill in a date.
    Select(2);
    EXPECT_EQ(Applied("Birthday"), "");
    Select(2);
    Type("May 7 1970");
    EXPECT_EQ(Applied("Birthday"), "7 May 1970");
    Select(2);
    // Selecting the row selects its whole text, so a single key empties the value.
    PressKey(B_BACKSPACE);
    EXPECT_EQ(Applied("Birthday"), "");
}

TEST_F(PropertiesTab, RewritesOnlyDatesThatItCanRead) {
    store.Locked([&] { store->events.FindByUid(11)->SetStartDate(LibDate(9, 3, 1980)); });
    // Each case holds the stored text, the uid of a linked event or 0 for none, and the expected
    // result. A readable date is put into the user's format, unreadable text stays, and a linked
    // event's date wins over the stored one: 9 March 1980 replaces 7 May 1970.
    const std::tuple<const char*, int32, const char*> cases[] = {
        {"May 7, 1970", 0, "7 May 1970"},
        {"unknown", 0, "unknown"},
        {"7 May 1970", 11, "9 Mar 1980"},
    };
    for (const auto& [stored, event, expected] : cases) {
        // The applied contact already has the built-in properties, which a new contact lacks, so
        // it serves as the base for each case.
        const auto contact = Apply();
        for (pimProperty* property : contact->Properties()) {
            if (property->Type() == pimProperty::kDate) {
                property->SetValue(stored);
                property->SetAuid(event);
            }
        }
        Load(*contact);
        EXPECT_EQ(Applied("Birthday"), expected);
    }
}

TEST_F(PropertiesTab, LeavesEveryValueAsItWasButThoseOfRemovedDefinitions) {
    const auto add = [](pimPropertyList& list, int16 category, int16 type, const char* label,
                        const char* value) {
        const bool own = category == kContactProperty;
        auto* property = new pimProperty(own ? 4 : 1, static_cast<uint32>(list.Size() + 1));
        property->SetType(type);
        property->SetGroupName(own ? "Mine" : "Work");
        property->SetCategory(category);
        property->SetLabel(label);
        property->SetValue(value);
        list.Insert(property);
    };
    store.Locked([&] {
        add(store->properties.UserDefined(), kDatabaseProperty, pimProperty::kText, "Badge", "");
    });
    pimContact contact;
    pimPropertyList& values = contact.Properties();
    // Badge has a definition in the store and is kept. The next one has none, so applying the card
    // drops it.
    add(values, kDatabaseProperty, pimProperty::kText, "Badge", "A-17");
    add(values, kDatabaseProperty, pimProperty::kText, "Removed", "gone");
    // Some of these do not suit their kind, such as the date "unknown" or the choice "Maybe". They
    // must come through unchanged as well.
    const std::pair<int16, const char*> kinds[] = {
        {pimProperty::kText, ""},           {pimProperty::kNumeric, "12.3"},
        {pimProperty::kDate, ""},           {pimProperty::kDate, "3 Jun 1999"},
        {pimProperty::kDate, "unknown"},    {pimProperty::kTime, ""},
        {pimProperty::kTime, "7:15 AM"},    {pimProperty::kBoolean, "No"},
        {pimProperty::kChoice, "Choice 2"}, {pimProperty::kChoice, "Maybe"},
    };
    // The label is the list's size before the insertion, so the labels run from "2" to "11" and
    // none repeats.
    for (const auto& [type, value] : kinds)
        add(values, kContactProperty, type, std::to_string(values.Size()).c_str(), value);
    values.SetNextParentUid(4);
    values.SetNextUid(static_cast<uint32>(values.Size()));

    // Both sides of the comparison go through this filter, which leaves out the built-in
    // properties and the one that is to be dropped.
    const auto ownValues = [](const pimPropertyList& properties) {
        Texts shown;
        for (const pimProperty* property : properties) {
            if (property->Category() != kApplicationProperty && property->Label() != "Removed")
                shown.push_back(std::string(property->Label().View()) + "=" +
                                property->Value().String());
        }
        return shown;
    };
    // Once untouched, once with every row visited.
    for (const bool visit : {false, true}) {
        Load(contact);
        // The lower group is opened first, because opening row 2 would push the other one down
        // from row 3.
        Expand(3);
        Expand(2);
        // Each selection also leaves the row before it, which is when an editor could write back a
        // changed value.
        for (int32 index = 0; visit && index < std::ssize(Rows()); ++index) {
            Select(index);
            // A card changes only the contact's own groups, never those of the file or program.
            const auto [own, group] = Read<PropertiesList>(kList, [&](PropertiesList& list) {
                const auto* row = static_cast<PropertyListItem*>(list.ItemAt(index));
                return std::pair{row->Category() == kContactProperty, row->IsGroup()};
            });
            EXPECT_EQ(IsEnabled("custom/remove"), own) << index;
            EXPECT_EQ(IsEnabled("custom/rename"), own) << index;
            EXPECT_EQ(IsEnabled("custom/insert"), own && group) << index;
        }
        const auto stored = Apply();
        EXPECT_EQ(ownValues(stored->Properties()), ownValues(values)) << visit;
        // "Removed" is gone, and the three built-in properties are new.
        EXPECT_EQ(stored->Properties().Size(), values.Size() + 2);
        // The list grows from 12 to 14, yet the counter stays as it was, so the built-in
        // properties take no number from it.
        EXPECT_EQ(stored->Properties().NextUid(), values.NextUid());
    }
}

TEST_F(PropertiesTab, MakesAnEventOnTheDateInTheUsersLanguage) {
    const LibDate birthday(7, 5, 1971);
    const LibString shown = store.Locked([&] {
        store->date.Format().SetLanguage(LibLocaleDate::kFrench);
        return store->date.Format().Format(birthday);
    });
    ASSERT_EQ(shown, "7 Mai 1971");
    Expand(0);
    Select(2);
    // The text is still in the editor when the menu is used, so the event has to take its date
    // from there and read "Mai" in the store's language.
    Type(shown.String());
    Pick({"Add Event"});
    BMessage archive;
    ASSERT_EQ(Sent(MSG_EVENT_APPLIED).FindMessage("events", &archive), B_OK);
    EXPECT_EQ(pimEvent(archive).StartDate(), birthday);
}

TEST_F(PropertiesTab, InsertsRenamesAndRemovesRows) {
    AddGroupWith({"Text", "Boolean"});
    Click(card, "custom/insert");
    EXPECT_FALSE(IsEnabled("custom/insert"));
    // Closing the chooser without a choice has to enable the button again, or the next click would
    // do nothing.
    ClickCloseBox(WaitForWindow("Select"));
    Click(card, "custom/insert");
    DoubleClick({Get(WaitForWindow("Select"), "list"), {20, 5}});
    EXPECT_EQ(FindWindow("Select"), nullptr);

    // In turn: a blank label, one already used in the same group, and a group name already used at
    // the top level.
    const std::tuple<int32, const char*, const char*> refused[] = {
        {3, "  ", "requires a label"},
        {5, "Text Property", "within the same group"},
        {2, "Location", "at the top level"},
    };
    for (const auto& [row, label, reason] : refused) {
        Rename(row, label);
        EXPECT_NE(AnswerAlert("OK").find(reason), std::string::npos) << label;
    }
    Rename(4, " Text Property ");
    Rename(2, "Boat");
    Select(4);
    PickFromField(card, "editor", "No");

    // A loaded contact starts with its groups closed, so row 2 has to be opened again.
    Load(*Apply());
    Expand(2);
    EXPECT_EQ(Rows(), (Texts{"Characteristics", "Location", "Boat",
                             "Text Property=", "Text Property=No", "Text Property 1="}));
    Select(2);
    Click(card, "custom/remove");
    EXPECT_EQ(AnswerAlert("Remove"), "Are you certain you wish to remove the property 'Boat'?");
    // Two rows had this label by now, and both went with their group.
    EXPECT_EQ(Applied("Text Property"), "missing");
}

TEST_F(PropertiesTab, CommitsNoEditIntoTheNextContact) {
    Expand(1);
    // The zone is read rather than spelled out, as the test only needs it to stay the same.
    const std::string zone = Applied("Time Zone");
    Select(2);
    Type("7");
    // The typed text is still uncommitted here. Were it written when the editor closes, it would
    // land in the contact just loaded.
    Load(pimContact());
    EXPECT_EQ(Applied("Time Zone"), zone);
}

TEST_F(PropertiesTab, ShowsANumberAsItsDefinitionSays) {
    AddGroupWith({"Numeric"});
    Select(3);
    const auto editor = OpenEditorOnSelection();
    Fill(editor.get(), "places", "2");
    Fill(editor.get(), "prefix_frame/prefix", "$");
    // The refused minimum leaves the editor open, so it can be corrected and confirmed again.
    Fill(editor.get(), "minimum", "32000");
    Click(editor.get(), "confirm");
    EXPECT_EQ(AnswerAlert("OK"), "The minimum value needs to be less than the maximum value.");
    Fill(editor.get(), "minimum", "0");
    Click(editor.get(), "confirm");
    Select(3);
    Type("3.1");
    // Leaving the row formats the number: 3.1 gets its second decimal and the prefix, giving
    // $3.10.
    Select(2);
    EXPECT_EQ(Rows().back(), "Numeric Property=$3.10");

    store.Locked([&] {
        store->numeric.Format().SetShowThousands(true);
        store->numeric.Format().SetThousands('.');
        store->numeric.Format().SetDecimal(',');
    });
    Select(3);
    // The editor shows the number without its prefix, and with the separators that are set now.
    EXPECT_EQ(TextOf("editor"), "3,10");
    Type("1234567,89");
    // Leaving and returning sends the grouped text through the editor once more. The dots must
    // then be read as thousands, not as decimals.
    Select(2);
    Select(3);
    EXPECT_EQ(Applied("Numeric Property"), "1.234.567,89");
}

TEST_F(PropertiesTab, TakesNewChoicesALineEach) {
    AddGroupWith({"Choice"});
    Select(3);
    const auto editor = OpenEditorOnSelection();
    // The empty line in the middle counts as a choice, while the last line break only ends "Blue"
    // and adds none.
    Fill(editor.get(), "choices", "Red\n\nBlue\n");
    Click(editor.get(), "confirm");
    EXPECT_EQ(FindWindow("Choice Properties"), nullptr);
    Click(card, "editor");
    EXPECT_EQ(OpenMenuLabels(), (Texts{"Red", "", "Blue"}));
    PickFromOpenMenu({"Blue"});
    EXPECT_EQ(Applied("Choice Property"), "Blue");
}

} // namespace
