// Reads a file as the import window would and prints each record it would import, one JSON object
// a line; or writes a data file's records as the export window would. For trying a file from
// outside without driving the windows.

#include "foundation/files/LibFile.h"
#include "model/context/FormatContext.h"
#include "model/records/pimObjects.h"
#include "model/settings/recordlists/SharedContactList.h"
#include "model/settings/recordlists/SharedEventList.h"
#include "model/store/ContactDataLooper.h"
#include "model/store/podInterface.h"
#include "platform/app/BMessage.h"
#include "platform/storage/FileTypes.h"
#include "platform/support/StatusText.h"
#include "support/PrivateHome.h"
#include "support/QuarryProcess.h"
#include "support/TestPaths.h"
#include "translate/RecordJson.h"
#include "translators/AdoptRecords.h"
#include "translators/ExportFile.h"
#include "translators/ImportReport.h"
#include "translators/ImportText.h"
#include "translators/pimTranslatorManager.h"
#include "translators/text/ContactLabels.h"
#include "translators/text/pimTranslatorDelim.h"

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace {

// The text ends in a heading, under which PrintUsage lists the installed translators.
constexpr char kUsage[] = "Usage: translate import FILE [--format NAME] [--export FORMAT OUT]\n"
                          "       translate export FORMAT DATAFILE OUT\n"
                          "FORMAT and NAME are a translator's key or label:\n";

// The texts of the windows.
constexpr char kNoTranslator[] =
    "Unable to automatically find the best translator for the selected file.  If you know which "
    "translator to use, please select it.";

struct Options {
    std::string command;
    // Empty on an import means that the translator is found from the file itself. Named looks up
    // any other value, first as a key and then as a label.
    std::string format;
    // Absolute paths: the one FILE of an import, or DATAFILE and then OUT for an export.
    // ReadOptions returns true only when the number fits the command.
    std::vector<std::string> paths;
    /// After an import, the records are written as a new file holding them would be exported.
    std::string exportFormat;
    std::string exportPath;
};

// Fills the options from the command line and returns whether they form a complete command. On
// false the options keep what was read so far, and main still looks at the command to choose which
// usage to print.
bool ReadOptions(int argc, char** argv, Options& options) {
    for (int index = 1; index < argc; ++index) {
        const std::string argument = argv[index];
        // An option matches only if its values follow it. With five arguments in argv, "--export"
        // at index 3 fails 3 + 2 < 5, falls through to the test for "--" and ends the reading with
        // false.
        if (argument == "--format" && index + 1 < argc) {
            options.format = argv[++index];
        } else if (argument == "--export" && index + 2 < argc) {
            options.exportFormat = argv[++index];
            options.exportPath = std::filesystem::absolute(argv[++index]).string();
        } else if (argument.starts_with("--")) {
            return false;
        } else if (options.command.empty()) {
            options.command = argument;
        } else {
            // Paths are made absolute while the working directory is still the caller's.
            options.paths.push_back(std::filesystem::absolute(argument).string());
        }
    }
    if (options.command == "import")
        return options.paths.size() == 1;
    // The format of an export arrives as a plain word, so the loop has stored it as a path. For
    // "export KEY data out" the untouched KEY is taken from argv[2] and its absolute form dropped,
    // which leaves the two paths that the last test wants. With --format given, nothing is moved.
    if (options.command == "export" && options.format.empty() && !options.paths.empty()) {
        options.format = argv[2];
        options.paths.erase(options.paths.begin());
    }
    return options.command == "export" && options.paths.size() == 2;
}

/// The store's objects, for the formats; made with the store.
std::unique_ptr<FormatContext> g_formats;

// Valid only once OpenStore has made g_formats; everything that looks up a translator goes through
// here.
const FormatContext& Formats() {
    return *g_formats;
}

// Needs the store and the installed translators, so it can run only after OpenStore has succeeded.
void PrintUsage() {
    std::fputs(kUsage, stderr);
    const ContactData lock;
    for (const pimTranslator* translator : pimTranslatorManager::Of(Formats()))
        std::fprintf(stderr, "  %-20s %s\n", translator->Name().String(),
                     translator->Label().String());
}

// A key wins over a label of the same text. The result is null if neither matches, which the
// callers have to test.
pimTranslator* Named(const std::string& name) {
    pimTranslatorManager& registry = pimTranslatorManager::Of(Formats());
    pimTranslator* translator = registry.FindByName(name.c_str());
    return translator ? translator : registry.FindByLabel(name.c_str());
}

// Adds an object to the list under each stored record's uid and fills it from the record's
// message. The kind has to be the one that the list holds.
template <typename List>
status_t Load(List& list, uint32 kind) {
    return ContactData::data->database.ObtainAll(
        kind, [&](uint32 uid, const BMessage& record) { list.Add(uid)->Restore(record); });
}

/// The records of the translator's kind in the master list, all of them, as the export window
/// writes them.
int WriteAll(pimTranslator& translator, const std::string& path) {
    ContactDataLooper& store = *ContactData::data;
    const bool events = translator.Kind() == KIND_EVENT;
    pimObjects records;
    const auto gather = [&](const auto& list) {
        for (auto* record : list) {
            // Deleted records can still be in the master list, so they are passed over here. If
            // nothing else is left, the function returns 1 before Export is called.
            if (!record->IsDeleted())
                records.Insert(record);
        }
    };
    if (events)
        gather(store.events);
    else
        gather(store.contacts);
    if (records.IsEmpty()) {
        std::fprintf(stderr, "There are no %s to export.\n", events ? "events" : "contacts");
        return 1;
    }
    // Taken now because the list is emptied before the count is printed.
    const int32 count = records.Size();
    const status_t status = translator.Export(records, path.c_str(), nullptr);
    // The records belong to the store's lists and were only gathered here, so they are unlinked
    // whether the export succeeded or not.
    records.UnLinkAll();
    if (status != B_OK) {
        std::fprintf(stderr, "Unable to export to '%s'.\n\n%s\n", path.c_str(),
                     ExportStatusText(status));
        return 1;
    }
    std::fprintf(stderr, "%d %s have been exported\n", static_cast<int>(count),
                 events ? "events" : "contacts");
    return 0;
}

/// As the import panel shows a file: with the columns that its first line names, or none.
void MapColumns(pimTranslator& translator, const std::string& path) {
    auto* delimited = dynamic_cast<pimTranslatorDelim*>(&translator);
    if (!delimited)
        return;
    // This text serves only the column proposal; the translator's Import is given the path and not
    // the text.
    const std::string text = LoadImportText(path.c_str());
    // Columns are proposed for contacts alone. A delimited event file, or a contact file for which
    // no proposal is made, goes on to have its columns cleared.
    if (translator.Kind() == KIND_CONTACT &&
        contact_field::ProposeColumns(Formats(), text, *delimited))
        return;
    delimited->ClearColumns();
}

int Import(const Options& options) {
    const std::string& path = options.paths.front();
    const ContactData lock;
    pimTranslator* translator = options.format.empty()
                                    ? pimTranslatorManager::Of(Formats()).Find(path.c_str(), 0)
                                    : Named(options.format);
    pimTranslator* exporter = options.exportFormat.empty() ? nullptr : Named(options.exportFormat);
    if (!translator || (!options.exportFormat.empty() && !exporter)) {
        // A missing source translator gives 1, also when --format named one that does not exist.
        // Only an unknown --export format gives 2.
        std::fprintf(stderr, "%s\n", translator ? kUsage : kNoTranslator);
        return translator ? 2 : 1;
    }
    // The panel's map reaches the export too, which has its own in the window.
    BMessage settings;
    translator->Archive(settings);
    MapColumns(*translator, path);
    pimObjects records;
    const int32 read = translator->Import(path.c_str(), records);
    for (const LibString& line : translator->Problems())
        std::fprintf(stderr, "%s\n", line.String());
    // With the same format for --format and --export, both pointers are the same registered
    // object, so its settings have to be back before WriteAll uses it.
    translator->Restore(settings);
    const LibString report = ImportReport(std::filesystem::path(path).filename().c_str(),
                                          translator->Kind(), read, translator->Skipped());
    if (!report.IsEmpty())
        std::fprintf(stderr, "%s\n", report.String());
    // The problems and the report are printed before this, so an import that yields nothing still
    // says why.
    if (read <= 0)
        return 1;
    const uint32 kind = translator->Kind();
    const AdoptedRecords adopted = kind == KIND_EVENT ? AdoptEvents(Formats(), records, nullptr)
                                                      : AdoptContacts(Formats(), records, nullptr);
    ContactDataLooper& store = *ContactData::data;
    for (const uint32 uid : adopted.added) {
        // The record is looked up in the store by its new uid, so the line shows it as adopted.
        // The cast gives both branches of the condition one type.
        const pimObject* record = kind == KIND_EVENT
                                      ? static_cast<pimObject*>(store.events.FindByUid(uid))
                                      : store.contacts.FindByUid(uid);
        std::printf("%s\n", translate::RecordJson(*record, kind).c_str());
    }
    // WriteAll goes by the exporter's kind, not the importer's. Contacts imported with an event
    // exporter are not written, and with no events in the store the result is 1.
    return exporter ? WriteAll(*exporter, options.exportPath) : 0;
}

int Export(const Options& options) {
    ContactDataLooper& store = *ContactData::data;
    const ContactData lock;
    pimTranslator* translator = Named(options.format);
    if (!translator) {
        PrintUsage();
        return 2;
    }
    const bool events = translator->Kind() == KIND_EVENT;
    // Only the translator's kind is loaded, as WriteAll looks at no other list.
    if (const status_t status =
            events ? Load(store.events, KIND_EVENT) : Load(store.contacts, KIND_CONTACT);
        status != B_OK) {
        std::fprintf(stderr, "Cannot read %s: %s\n", options.paths[0].c_str(),
                     DatabaseStatusText(status).String());
        return 1;
    }
    return WriteAll(*translator, options.paths[1]);
}

/// A new data file for an import; for an export a copy of the given one, which stays untouched.
status_t OpenStore(const Options& options, bool understood) {
    std::string path = HomePath("Planner");
    // A command that was not understood may lack its paths, so nothing is copied for it; a new
    // file is opened just so that the usage can list the translators.
    if (understood && options.command == "export") {
        std::error_code error;
        std::filesystem::copy_file(options.paths[0], path, error);
        if (error)
            return B_ENTRY_NOT_FOUND;
    }
    // As the application does, so that a new file's translators take its factory settings.
    ContactDataLooper* store = ContactData::data = new ContactDataLooper;
    // Has to come before Install, which reaches the formats through Formats().
    g_formats = std::make_unique<FormatContext>(FormatContext::Of(*store));
    store->Lock();
    pimTranslatorManager::Install(Formats());
    status_t status = store->database.Open(path.c_str(), kDataFileType, false);
    if (status == B_OK)
        status = store->ObtainPreferences();
    // Unlocked on success and failure alike; Import, Export and PrintUsage each take the lock for
    // themselves.
    store->Unlock();
    return status;
}

// A server holds one file at a time, so the one that a running planner uses is left alone.
int Run(const Options& options, bool understood) {
    // Made before OpenStore asks for a path in the home. Locals go in reverse order, so the server
    // ends before the home does.
    const PrivateHome home;
    const QuarryProcess server;
    const status_t status = OpenStore(options, understood);
    int result = 1;
    if (status != B_OK) {
        std::fprintf(stderr, "Cannot open %s: %s\n",
                     options.command == "export" ? options.paths[0].c_str() : "a new data file",
                     DatabaseStatusText(status).String());
    } else if (!understood) {
        PrintUsage();
        result = 2;
    } else {
        result = options.command == "import" ? Import(options) : Export(options);
    }
    // Puts the JSON lines out before the store is shut down and main hands over to EndProcess.
    std::fflush(stdout);
    if (ContactData::data->Lock())
        ContactData::data->Quit();
    return result;
}

} // namespace

int main(int argc, char** argv) {
    Options options;
    const bool understood = ReadOptions(argc, argv, options);
    // Without a known command the usage is printed alone and no store is started. "translate
    // import" with no file does go on to Run, which adds the list of translators and also gives 2.
    if (!understood && options.command != "import" && options.command != "export") {
        std::fputs(kUsage, stderr);
        return 2;
    }
    EndProcess(Run(options, understood));
}
