// Writes the files that pin the stored shapes of records and settings, from the code as it is.
// Run it once when a shape is added; a later build that writes other bytes breaks users' files,
// so the files are never written again for a shape that is already pinned.
#include "calendar/tab/CalendarTabView.h"
#include "model/Commands.h"
#include "model/events/SampleEvent.h"
#include "model/settings/SettingsFolder.h"
#include "model/settings/StoredSettings.h"
#include "printing/PageTemplate.h"
#include "support/PrivateHome.h"
#include "support/TestPaths.h"
#include "support/driver/PrintDriver.h"
#include "support/planner/RunningPlanner.h"
#include "toolkit/table/SampleLayout.h"
#include "translators/text/SampleTemplate.h"

#include <cstdio>
#include <filesystem>

namespace {

int written = 0;

void Pin(const std::string& relative, const std::string& bytes) {
    const std::string path = SourcePath(relative);
    if (std::filesystem::exists(path)) {
        std::printf("kept %s\n", relative.c_str());
        return;
    }
    WriteFile(path, bytes);
    std::printf("wrote %s\n", relative.c_str());
    ++written;
}

/// As the planner writes them when it quits on the Events tab, with the data file's path made one
/// that does not depend on the home of the run.
std::string WindowSettings() {
    RunningPlanner planner;
    driver::Change(planner.Window(), [&] {
        planner.Window()->MoveTo(40, 60);
        planner.Window()->ResizeTo(700, 480);
    });
    driver::PressFunctionKey(B_F2_KEY);
    planner.Quit();
    const std::string bytes = ReadFile(SettingsPath("WindowSettings").Path());
    BMessage state;
    state.Unflatten(bytes.data(), std::ssize(bytes));
    state.ReplaceString("db", "/home/user/Planner");
    return state.Flattened();
}

/// A new template as the layout window writes it for letter paper.
std::string PageTemplate() {
    RunningPlanner planner;
    driver::AnswerPageSetup();
    planner.Post(BMessage(MSG_PAGE_SETUP));
    planner.Post(BMessage(MSG_PAGE_LAYOUT));
    BWindow* window = driver::WaitForWindow("Page Layout");
    driver::PickFromField(window, "templates", "New");
    driver::Type("Pinned");
    driver::Click(window, "check");
    planner.Settle();
    return ReadFile(page_template::TemplatesFolder().Path() + std::string("/Pinned"));
}

} // namespace

int main() {
    {
        const PrivateHome home;
        pimEvent event;
        FillEveryPart(event);
        Pin("tests/model/events/data/every-part.archive", ArchivedBytes(event));

        for (const StoredSettingsKind& kind : StoredSettingsKinds()) {
            const std::unique_ptr<SharedData> settings = kind.withDefaults();
            Pin(StoredSettingsPath(*settings), StoredBytes(*settings));
        }

        TableLayout layout;
        FillLayout(layout);
        Pin("tests/toolkit/table/data/layout.archive", ArchivedBytes(layout));

        pimTranslatorDelim settings;
        FillTemplate(settings);
        Pin("tests/translators/text/data/template.archive", ArchivedBytes(settings));

        if (!std::filesystem::exists(SourcePath("tests/app/planner/data/window-settings.archive")))
            Pin("tests/app/planner/data/window-settings.archive", WindowSettings());
        if (!std::filesystem::exists(SourcePath("tests/printing/layout/data/template.archive")))
            Pin("tests/printing/layout/data/template.archive", PageTemplate());
    }
    std::printf("%d written\n", written);
    EndProcess(0);
}
