#include "app/contacts/ContactTable.h"
#include "model/Commands.h"
#include "model/settings/SharedPrefixData.h"
#include "support/planner/RunningPlanner.h"

#include <gtest/gtest.h>

#include <cstdio>

using namespace driver;

namespace {

class PlannerPreferences : public testing::Test {
protected:
    void Show(const char* label) {
        BMessage request(MSG_SHOW_PREFERENCES);
        request.AddString("name", label);
        planner.Post(request);
        window = WaitForWindow("Preferences");
    }

    void RenameFirstRow(const std::string& text) {
        auto* table = Get<TableListView>(window, "table");
        Change(window, [&] {
            table->Select(0);
            table->EditCell(table->ColumnAt(0), table->ItemAt(0));
        });
        PressKey('a', B_COMMAND_KEY);
        Type(text + "\n");
    }

    std::string FirstRow() {
        const auto* table = Get<TableListView>(window, "table");
        std::string text;
        Inspect(window, [&] { text = table->ItemAt(0)->CellAt(0).FindString(); });
        return text;
    }

    std::string FirstPrefix() {
        const ContactData lock;
        return planner->prefixes.Strings().First()->String();
    }

    std::vector<std::string> Column(const char* name) {
        std::vector<std::string> texts;
        Inspect(planner.Window(), [&] {
            const ContactTable* table = planner.Window()->Table();
            for (int32 index = 0; table->ColumnAt(name) && index < table->CountItems(); ++index)
                texts.emplace_back(table->ItemAt(index)->CellAt(name).FindString());
        });
        return texts;
    }

    RunningPlanner planner{{.contacts = 10}};
    BWindow* window = nullptr;
};

TEST_F(PlannerPreferences, RenamedAddressKindKeepsItsValuesAndSurvivesARestart) {
    const auto cities = Column("city/Home");
    ASSERT_EQ(cities.size(), 10U);
    Show("Address");
    RenameFirstRow("Private");
    planner.Post(BMessage(MSG_OPEN_PREFERENCES));
    Click(window, "save_button");
    planner.Settle();
    EXPECT_TRUE(Column("city/Home").empty());
    EXPECT_EQ(Column("city/Private"), cities);

    planner.Restart();
    EXPECT_EQ(Column("city/Private"), cities);
}

TEST_F(PlannerPreferences, SavingForNewFilesShapesOnlyTheNextNewFile) {
    const std::string before = FirstPrefix();
    Show("Prefix");
    Click(window, "new_files");
    RenameFirstRow("Sensei");
    Click(window, "save_button");
    Click(window, "current_files");
    EXPECT_EQ(FirstPrefix(), before);
    EXPECT_EQ(FirstRow(), before);

    const std::string path = planner.Path() + " 2";
    PickMenuItem(planner.Window(), {"File", "New…"});
    SaveFileAs(path);
    planner.Settle();
    EXPECT_EQ(FirstPrefix(), "Sensei");
    EXPECT_EQ(FirstRow(), "Sensei");
    planner.Quit();
    std::remove(path.c_str());
}

} // namespace
