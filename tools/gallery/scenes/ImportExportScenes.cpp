/*
 * Drives the export and import windows through real clicks, menu picks and file panels, and saves
 * a picture at each state worth seeing. Every scene first starts a store and the live formats,
 * since the windows, the alert and the panel are built from those formats. Input files are written
 * under the home folder before the file panel is asked for them. Questions and refusals are
 * pictured by handing the step that raises them to gallery::SaveBox, so the click that brings up
 * the box must be the last thing inside that closure.
 */
#include "Gallery.h"
#include "model/records/pimContact.h"
#include "model/settings/recordlists/SharedContactList.h"
#include "support/LiveFormats.h"
#include "support/TestPaths.h"
#include "support/driver/DriverMenus.h"
#include "support/store/RunningStore.h"
#include "toolkit/entry/LibEditDate.h"
#include "translators/PrefTranslatorView.h"
#include "translators/TranslatorFormats.h"
#include "translators/windows/ExportWindow.h"
#include "translators/windows/ImportHolidayWin.h"
#include "translators/windows/ImportWindow.h"
#include "translators/windows/ReplaceContactAlert.h"

using namespace driver;

namespace {

// The position is set before Show, so the window first appears where the picture expects it. The
// result owns the window: callers keep it for as long as they click on it.
template <typename Window>
OwnedWindow<Window> ShowCentered(Window* window) {
    window->SetPosition(LibWindow::kCenter);
    return Show(window);
}

} // namespace

SCENE(import_window) {
    const RunningStore store;
    LiveFormats formats;
    const std::string path = HomePath("Documents/Rowing club.vcf");
    WriteFile(path, "begin:vcard\nn:Lee;Ann\nend:vcard\n");
    const auto window = ShowCentered(new ImportWindow(*formats, nullptr));
    gallery::Save(window.get());
    Click(window.get(), "select_file");
    ChooseFile(path);
    gallery::Save(window.get(), "chosen");

    // Another program's XML, which no translator takes.
    const std::string tides = HomePath("Documents/Tide tables.xml");
    WriteFile(tides, "<?xml version=\"1.0\"?>\n<tides><high at=\"06:12\"/></tides>\n");
    // Clicking select_file opens the panel that ChooseFile then answers, so the two calls can't be
    // swapped. The window still holds the vCard chosen earlier when this second file is refused.
    gallery::SaveBox(
        [&] {
            Click(window.get(), "select_file");
            ChooseFile(tides);
        },
        "unknown_file");
}

SCENE(export_window) {
    const RunningStore store;
    LiveFormats formats;
    const auto window = ShowCentered(new ExportWindow(*formats));
    gallery::Save(window.get());
    PickFromField(window.get(), "object", "Events");
    Click(window.get(), "range_events");
    Click(window.get(), "select_file");
    SaveFileAs(HomePath("This year.vcs"));
    gallery::Save(window.get(), "events");
}

SCENE(mapping_panels) {
    const RunningStore store;
    LiveFormats formats;
    auto exporting = ShowCentered(new ExportWindow(*formats));
    PickFromField(exporting.get(), "beos_people/fax", "Office FAX");
    gallery::Save(exporting.get(), "people");
    PickFromField(exporting.get(), "translator", kLdifFormat.label);
    gallery::Save(exporting.get(), "ldif");
    // Closes the export window before the import window opens, so that later clicks and pictures
    // concern one window. This is why exporting, unlike the other handles, is not const.
    exporting.reset();

    const std::string path = HomePath("Documents/Regatta.eml");
    WriteFile(path, "From: Ann Lee <ann@example.org>\r\nSubject: Regatta\r\n\r\n");
    const auto importing = ShowCentered(new ImportWindow(*formats, nullptr));
    Click(importing.get(), "select_file");
    ChooseFile(path);
    gallery::Save(importing.get(), "mail");
}

SCENE(import_holidays) {
    const RunningStore store;
    LiveFormats formats;
    const auto window = ShowCentered(new ImportHolidayWin(*formats, nullptr));
    PickFromField(window.get(), "holidays", "Canada");
    gallery::Save(window.get());
}

SCENE(import_duplicate) {
    const RunningStore store;
    LiveFormats formats;
    pimContact existing;
    existing.Name().SetName("Joanne Leeson");
    pimContact imported;
    imported.Name().SetName("Ann Lee");
    // The alert is given pointers to the two local contacts, so it has to be answered before they
    // go out of scope. It is built while the store is locked, and shown after the lock is
    // released.
    auto* alert =
        store.Locked([&] { return new ReplaceContactAlert(*formats, &existing, &imported); });
    // Go with a null invoker returns at once instead of waiting for a button, which lets this
    // thread take the picture and then press Cancel.
    alert->Go(nullptr);
    WaitForQuiet();
    gallery::Save(alert);
    AnswerAlert("Cancel");
}

SCENE(preferences_translator) {
    const RunningStore store;
    LiveFormats formats;
    auto* panel = new PrefTranslatorView(*formats, "translator", "Translator");
    panel->PlaceIn(BRect(0, 0, 304, 160));
    gallery::Save(ShowInWindow(panel).get());
}

// The boxes that an export ends with, or that stop it from starting. Each export closes its window.
SCENE(export_questions) {
    const RunningStore store;
    LiveFormats formats;
    // Runs one export from a fresh window. The choose callback sets the options before a file is
    // picked, and state names both the picture and the file: "done" saves to done.vcf in the home
    // folder.
    const auto answer = [&](const char* state, const std::function<void(ExportWindow*)>& choose) {
        const auto window = ShowCentered(new ExportWindow(*formats));
        choose(window.get());
        Click(window.get(), "select_file");
        SaveFileAs(HomePath(std::string(state) + ".vcf"));
        gallery::SaveBox([&] { Click(window.get(), "apply"); }, state);
    };
    // Has to come before the contact is created below, because this box is about a store with
    // nothing to export.
    answer("nothing", [](ExportWindow*) {});

    {
        // The braces end the lock as soon as the contact exists, before the next export needs the
        // same data.
        const ContactData lock;
        store->contacts.Create()->Name().SetName("Ann Lee");
    }
    answer("done", [](ExportWindow*) {});

    answer("dates", [](ExportWindow* window) {
        PickFromField(window, "object", "Events");
        Click(window, "range_events");
        // Start and end differ in their first number alone, 12 against 1, so the range runs
        // backwards whichever of day and month comes first.
        Change(window, [&] {
            Get<LibEditDate>(window, "start_date")->SetDate(LibDate(12, 3, 2025));
            Get<LibEditDate>(window, "end_date")->SetDate(LibDate(1, 3, 2025));
        });
    });

    answer("no_events", [](ExportWindow* window) { PickFromField(window, "object", "Events"); });

    // A folder where no file can be made.
    const auto window = ShowCentered(new ExportWindow(*formats));
    Click(window.get(), "select_file");
    SaveFileAs("/proc/Crew.vcf");
    gallery::SaveBox([&] { Click(window.get(), "apply"); }, "not_written");
}

// Two kinds of telephone number that would be written into one field of the file.
SCENE(mapping_questions) {
    const RunningStore store;
    LiveFormats formats;
    const auto window = ShowCentered(new ExportWindow(*formats));
    Click(window.get(), "select_file");
    SaveFileAs(HomePath("Crew"));
    for (const char* row : {"beos_people/wphone", "beos_people/hphone"})
        PickFromField(window.get(), row, "Office");
    gallery::SaveBox([&] { Click(window.get(), "apply"); }, "people");

    // The same window goes on with another translator, whose rows have their own prefix. The clash
    // is made anew with two ldif rows, both set to Portable.
    PickFromField(window.get(), "translator", kLdifFormat.label);
    for (const char* row : {"ldif/home_phone", "ldif/cellular"})
        PickFromField(window.get(), row, "Portable");
    gallery::SaveBox([&] { Click(window.get(), "apply"); }, "ldif");
}
