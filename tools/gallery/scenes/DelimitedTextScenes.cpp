/*
 * Drives the import and export windows for delimited text and saves their pictures, along with the
 * boxes they show when a guide or template cannot be used. ShowImport writes a sample file, opens
 * it in the window and assigns its columns; the import scenes all start from there. The last scene
 * is one long sequence in which each step needs the templates and the picked item left by the
 * steps before it, so its order matters.
 */
#include "Gallery.h"
#include "model/settings/SettingsFolder.h"
#include "support/LiveFormats.h"
#include "support/TestPaths.h"
#include "support/driver/DriverMenus.h"
#include "support/store/RunningStore.h"
#include "toolkit/table/TableListView.h"
#include "translators/TranslatorFormats.h"
#include "translators/windows/ExportWindow.h"
#include "translators/windows/ImportWindow.h"

#include <filesystem>

using namespace driver;

namespace {

/// Assigns the file's first three columns to the first three fields.
OwnedWindow<ImportWindow> ShowImport(const LiveFormats& formats, const TranslatorFormat& format,
                                     const char* contents) {
    const std::string path = HomePath("Documents/Rowing club.csv");
    WriteFile(path, contents);
    auto window = Show(new ImportWindow(*formats, nullptr));
    Change(window.get(), [&] { window->SetKind(format.kind); });
    Click(window.get(), "select_file");
    ChooseFile(path);

    // The format's key is also the name of its panel, and leads the path to each control inside
    // it.
    const std::string panel = format.key;
    auto* table = Get<TableListView>(window.get(), panel + "/notes_list");
    for (int32 row = 0; row < 3; ++row) {
        Change(window.get(), [&] { table->Select(row); });
        // One click more for each row: row 0 is clicked once and gets the first column, row 2
        // three times and gets the third.
        for (int32 step = 0; step <= row; ++step)
            Click(window.get(), panel + "/next_column");
    }
    return window;
}

} // namespace

SCENE(import_delimited_contacts) {
    const RunningStore store;
    LiveFormats formats;
    // The second line has nothing in its third column, and both have a fourth column that no field
    // is given.
    const auto window =
        ShowImport(formats, kDelimContactFormat, "Smith,Ann,Marie,Oslo\nBerg,Zoë,,Bergen\n");
    gallery::Save(window.get());
    PickFromField(window.get(), "deliminated_contact/templates", "New…");
    Type("Members");
    gallery::Save(window.get(), "naming");
}

SCENE(import_delimited_events) {
    const RunningStore store;
    LiveFormats formats;
    // The temporary window lasts to the end of the statement, so it is still open while Save uses
    // it.
    gallery::Save(ShowImport(formats, kDelimEventFormat, "Regatta\t9:30 AM\t12 May 2001\n").get());
}

SCENE(export_delimited) {
    const RunningStore store;
    LiveFormats formats;
    const auto window = Show(new ExportWindow(*formats));
    PickFromField(window.get(), "translator", kDelimContactFormat.label);
    gallery::Save(window.get(), "contacts");
    PickFromField(window.get(), "object", "Events");
    PickFromField(window.get(), "translator", kDelimEventFormat.label);
    gallery::Save(window.get(), "events");
}

// What the guides and the templates of a delimited file refuse, ask and fail at. Folders stand
// where a template's file was, or is to go.
SCENE(delimited_template_questions) {
    const RunningStore store;
    LiveFormats formats;
    // The guide has three lines while the sample file below has four columns. It is written before
    // the window opens.
    WriteFile(EtcPath("Guides/Import/Contact/Three").Path(), "Name\nTown\nTelephone\n");
    const auto window = ShowImport(formats, kDelimContactFormat, "Smith,Ann,Marie,Oslo\n");
    const std::string panel = std::string(kDelimContactFormat.key) + "/";
    const auto pick = [&](const char* menu, const std::string& item) {
        PickFromField(window.get(), panel + menu, item);
    };
    // Selects the text already in the field first, so that the new text replaces a refused name
    // and is not added to it.
    const auto retype = [](const std::string& text) {
        PressKey('a', B_COMMAND_KEY);
        Type(text);
    };
    const auto confirm = [&] { Click(window.get(), panel + "check"); };
    gallery::SaveBox([&] { pick("guides", "Three"); }, "short_guide");

    pick("templates", "New…");
    Type("  ");
    gallery::SaveBox(confirm, "no_name");
    retype("../Members");
    gallery::SaveBox(confirm, "path_name");
    // This name is accepted and makes the template. Giving it a second time then raises the
    // question of replacing it, and Cancel leaves the first one in place.
    retype("Members");
    confirm();
    pick("templates", "New…");
    Type("Members");
    gallery::SaveBox(confirm, "replace", "Cancel");
    pick("templates", "Members");
    // Cancelled as well, because the steps below still need Members to be the picked template.
    gallery::SaveBox([&] { pick("templates", "Remove"); }, "remove", "Cancel");

    const std::string folder = SettingsPath("Templates/Import/Contact").Path();
    std::filesystem::remove(folder + "/Members");
    std::filesystem::create_directory(folder + "/Members");
    gallery::SaveBox([&] { pick("templates", "Save"); }, "not_saved");
    gallery::SaveBox([&] { pick("templates", "Duplicate"); }, "not_duplicated");

    pick("templates", "New…");
    Type("Clients");
    confirm();
    // The folder is made after Clients is saved and before the renaming, so that its name is
    // already taken.
    std::filesystem::create_directory(folder + "/Club");
    pick("templates", "Clients");
    pick("templates", "Rename…");
    retype("Club");
    confirm();
    // Confirming has already raised the question of replacing Club. The box saved here is the one
    // that follows the answer.
    gallery::SaveBox([] { AnswerAlert("Replace"); }, "not_renamed");

    // The renaming failed, so the file was still called Clients. It is deleted while the menu
    // still offers it.
    std::filesystem::remove(folder + "/Clients");
    gallery::SaveBox([&] { pick("templates", "Clients"); }, "missing");
}
