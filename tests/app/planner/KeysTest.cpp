/*
 * Walks the planner's windows by keyboard: each is opened from its menu, Tab is pressed many times
 * while the focused view is noted, and Escape must then close it. FieldsOf gathers the expected
 * fields by descending the view tree, and FieldWithFocus names the current one by climbing up from
 * the focus. The two sets meet only as path strings, so both sides must build a path in the same
 * way and treat a table's inner editor alike.
 */
#include "PlannerContents.h"

#include "platform/interface/text/BTextView.h"
#include "support/driver/DriverMenus.h"
#include "support/driver/PrintDriver.h"
#include "toolkit/table/TableListView.h"

#include <set>

using namespace driver;

namespace {

// A hidden ancestor hides the view too, so the climb goes on to the top of the window.
bool IsShown(const BView* view) {
    for (; view; view = view->Parent()) {
        if (view->IsHidden())
            return false;
    }
    return true;
}

// A table counts only with a row and at least one shown, editable column, since without either
// there is no cell to type into.
bool TakesTyping(const BView* view) {
    if (const auto* text = dynamic_cast<const BTextView*>(view))
        return text->IsEditable();
    if (const auto* table = dynamic_cast<const TableListView*>(view)) {
        for (const TableColumn* column : table->DisplayColumns()) {
            if (column->IsShown() && !column->HasFlag(TABLE_COLUMN_NOT_EDITABLE))
                return table->CountItems() > 0;
        }
    }
    return false;
}

void CollectFields(const BView* view, const std::string& path, std::set<std::string>& fields) {
    const std::string name = path + "/" + view->Name();
    // An editor that sits directly in a table is left out, because focus inside a table is
    // reported under the table's own path.
    if (TakesTyping(view) && IsShown(view) && !dynamic_cast<const TableListView*>(view->Parent()))
        fields.insert(name);
    for (int32 index = 0; index < view->CountChildren(); ++index)
        CollectFields(view->ChildAt(index), name, fields);
}

/// Every shown view that the user can type in; an editor inside a table counts as its table.
std::set<std::string> FieldsOf(BWindow* window) {
    std::set<std::string> fields;
    Inspect(window, [&] {
        for (int32 index = 0; index < window->CountChildren(); ++index)
            CollectFields(window->ChildAt(index), "", fields);
    });
    return fields;
}

std::string FieldWithFocus(BWindow* window) {
    std::string path;
    Inspect(window, [&] {
        const BView* focus = window->CurrentFocus();
        // The climb does not stop at the first table, so with nested tables the outermost one
        // stands for the focus.
        for (const BView* view = focus; view; view = view->Parent()) {
            if (dynamic_cast<const TableListView*>(view))
                focus = view;
        }
        // Names are put in front while climbing: c inside b inside a gives "/a/b/c", the form that
        // CollectFields builds. Without a focus the path stays empty.
        for (const BView* view = focus; view; view = view->Parent())
            path = "/" + std::string(view->Name()) + path;
    });
    return path;
}

// Tab reaches every field, and Escape that no field takes is the window's Cancel or close box.
TEST(PlannerKeys, TabReachesEveryFieldAndEscapeLeavesEachWindow) {
    RunningPlanner planner(People({"Lee"}));
    // Page Layout needs a paper.
    AnswerPageSetup();
    PickMenuItem(planner.Window(), {"File", "Page Setup…"});
    const struct {
        std::vector<std::string> menu;
        const char* window;
    } kWindows[] = {
        {{"Contact", "New…"}, "ZuraruvWin"},
        {{"Event", "New…"}, "EventWin"},
        {{"Edit", "Find…"}, "Find"},
        {{"Edit", "Preferences…"}, "Preferences"},
        {{"File", "Page Layout…"}, "Page Layout"},
        {{"File", "Import", "Contacts…"}, "Import"},
        {{"File", "Export…"}, "Export"},
        {{"File", "Properties…"}, "Properties"},
        {{"Options", "Tip Of The Day…"}, "Tip Of The Day"},
    };
    for (const auto& [menu, name] : kWindows) {
        PickMenuItem(planner.Window(), menu);
        BWindow* window = WaitForWindow(name);
        const std::set<std::string> fields = FieldsOf(window);
        std::set<std::string> reached;
        // The focus is noted before each press, so the field that has it on opening counts as
        // reached. A window needing more than 79 presses to get round would fail here.
        for (int presses = 0; presses < 80; ++presses) {
            reached.insert(FieldWithFocus(window));
            PressKey(B_TAB);
        }
        // Checked in one direction only: Tab may also stop at views that are not fields.
        for (const std::string& field : fields)
            EXPECT_TRUE(reached.contains(field)) << name << ": " << field;
        PressKey(B_ESCAPE);
        EXPECT_TRUE(WaitUntil([&] { return driver::FindWindow(name) == nullptr; })) << name;
    }
}

} // namespace
