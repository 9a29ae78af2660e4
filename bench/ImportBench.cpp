#include "ExchangeUnit.h"
#include "Limit.h"
#include "foundation/files/LibFile.h"
#include "model/Commands.h"
#include "model/records/pimObjects.h"
#include "model/settings/kinds/SharedAddressLocationData.h"
#include "model/settings/kinds/SharedEmailAccountData.h"
#include "model/settings/kinds/SharedPhoneLocaleData.h"
#include "model/settings/recordlists/SharedContactList.h"
#include "model/settings/recordlists/SharedEventList.h"
#include "platform/storage/entry_ref.h"
#include "platform/support/FileDescriptor.h"
#include "support/TestPaths.h"
#include "support/planner/RunningPlanner.h"
#include "translators/RecordProgress.h"
#include "translators/pimTranslatorManager.h"
#include "translators/text/ContactFields.h"
#include "translators/text/pimTranslatorDelim.h"
#include "translators/windows/ImportExportWindow.h"

#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <map>
#include <unistd.h>

namespace {

constexpr int32 kSmall = 10'000;
constexpr int32 kLarge = 50'000;

/// The kinds that the sample contacts use.
struct Kinds {
    int32 address = ContactData::data->addressKinds.Kinds().DefaultUid();
    int32 phone = ContactData::data->phoneKinds.Kinds().First()->Uid();
    int32 email = ContactData::data->emailKinds.Kinds().First()->Uid();
};

void MapVcard(BMessage& settings, const Kinds& kinds) {
    settings.AddInt32("adr_work_uid", kinds.address);
    settings.AddInt32("phone_work_uid", kinds.phone);
    settings.AddInt32("email_internet_uid", kinds.email);
}

void MapLdif(BMessage& settings, const Kinds& kinds) {
    settings.AddInt32("address", kinds.address);
    settings.AddInt32("waddr", kinds.address);
    settings.AddInt32("wphone", kinds.phone);
    settings.AddInt32("email", kinds.email);
}

/// Every field that the export panel offers.
void MapColumns(pimTranslatorDelim& translator, bool exporting) {
    translator.SetDeliminator(delimited::kComma);
    translator.ClearColumns();
    int32 count = 0;
    for (const auto& field :
         contact_field::Choices(*translator.Context(), contact_field::Direction::kExport)) {
        const int32 category = contact_field::CategoryOf(field.code);
        translator.SetColumn(exporting ? 1 : count++, category, field.code - category, field.label);
    }
    translator.SetMaxColumns(count);
}

struct Format {
    const TranslatorFormat& format;
    /// Adds the settings without which it would carry little more than names. May be null.
    void (*map)(BMessage& settings, const Kinds& kinds);
};

constexpr Format kFormats[] = {
    {kVcardFormat, MapVcard},     {kLdifFormat, MapLdif},      {kDelimContactFormat, nullptr},
    {kXmlContactFormat, nullptr}, {kVcalendarFormat, nullptr},
};

pimTranslator* Prepare(const Format& row, bool exporting) {
    const ContactData lock;
    pimTranslatorManager& registry =
        pimTranslatorManager::Of(static_cast<ContactApp*>(be_app)->Formats());
    registry.SetCollisionCheck(pimTranslatorManager::kReplace);
    pimTranslator* translator = registry.FindByName(row.format.key);
    if (!translator)
        driver::Fail(std::string("no translator for ") + row.format.key);
    if (row.map) {
        BMessage settings;
        row.map(settings, Kinds());
        translator->Restore(settings);
    }
    if (auto* columns = dynamic_cast<pimTranslatorDelim*>(translator))
        MapColumns(*columns, exporting);
    return translator;
}

std::string FileOf(const Format& row, int32 count) {
    return HomePath(row.format.key + std::to_string(count));
}

double ExportSeconds(const RunningPlanner& planner, const Format& row, int32 count) {
    pimTranslator* translator = Prepare(row, /*exporting=*/true);
    const auto write = [&] {
        const ScopedProgress progress(true, "Exporting: ", count);
        const ContactData lock;
        pimObjects records;
        const auto insertAll = [&](const auto& list) {
            for (pimObject* record : list)
                records.Insert(record);
        };
        if (row.format.kind == KIND_CONTACT)
            insertAll(planner->contacts);
        else
            insertAll(planner->events);
        if (translator->Export(records, FileOf(row, count).c_str(), progress.Window()) != B_OK)
            driver::Fail("the export failed");
        records.UnLinkAll();
    };
    return Seconds(write, count == kSmall ? 3 : 1);
}

/// Writes the file of every format, and tells how long each took.
template <int32 Count>
const std::map<const Format*, double>& Exports() {
    static const auto times = [] {
        const RunningPlanner planner({.contacts = Count, .events = Count});
        std::map<const Format*, double> seconds;
        for (const Format& row : kFormats)
            seconds[&row] = ExportSeconds(planner, row, Count);
        return seconds;
    }();
    return times;
}

/// The XML translator writes a line to standard error for each contact.
double SecondsInSilence(const std::function<void()>& work) {
    const FileDescriptor errors(dup(STDERR_FILENO));
    dup2(FileDescriptor(open("/dev/null", O_WRONLY)).Get(), STDERR_FILENO);
    const double seconds = Seconds(work, 1);
    dup2(errors.Get(), STDERR_FILENO);
    return seconds;
}

struct Import {
    double seconds;
    /// That of the database server, which the import found without a file.
    double serverPeakMib;
};

/// Into an empty file, until the records are committed and the views have caught up.
Import ImportOnce(const Format& row, int32 count) {
    RunningPlanner planner;
    pimTranslator* translator = Prepare(row, /*exporting=*/false);
    entry_ref file;
    LibGetEntryRef(FileOf(row, count).c_str(), file);
    const auto read = [&] {
        auto& application = *static_cast<ContactApp*>(be_app);
        if (row.format.kind == KIND_CONTACT)
            application.ImportContact(translator, file, true);
        else
            application.ImportEvent(translator, file, true);
        planner.Settle();
    };
    const double seconds = SecondsInSilence(read);
    if (planner.Stored(row.format.kind, count).IsEmpty())
        driver::Fail("records are missing after the import");
    return {seconds, PeakMib(planner.Server().Id())};
}

struct Costs {
    double inExchanges;
    double exportAgainstImport;
    double scaling;
};

// The two sizes take turns, so that a busy spell of the machine does not fall on one alone.
Costs Measure(const Format& row) {
    const double exporting = Exports<kSmall>().at(&row);
    Exports<kLarge>();
    double small = ImportOnce(row, kSmall).seconds;
    double large = 1e9;
    for (int round = 0; round < 3; ++round) {
        large = std::min(large, ImportOnce(row, kLarge).seconds);
        small = std::min(small, ImportOnce(row, kSmall).seconds);
    }
    return {small / ExchangeSeconds(kSmall), exporting / small, large / small};
}

const Costs& CostsOf(const Format& row) {
    static std::map<const Format*, Costs> measured;
    if (!measured.contains(&row))
        measured[&row] = Measure(row);
    return measured[&row];
}

bool RegisterLimits() {
    for (const Format& row : kFormats) {
        const auto add = [&row](const char* name, double limit, double Costs::*figure) {
            RegisterLimit((std::string(row.format.key) + name).c_str(), limit,
                          [&row, figure] { return CostsOf(row).*figure; });
        };
        add("_import_in_exchanges", 3, &Costs::inExchanges);
        add("_export_against_import", 1, &Costs::exportAgainstImport);
        add("_import_scaling", 6, &Costs::scaling);
    }
    return true;
}

/// Writes a file of this many vCards with programs of their own, so that this process holds no
/// records before it imports them.
std::string VcardsOf(int32 count) {
    const std::string records = HomePath("Written" + std::to_string(count));
    const std::string vcards = records + ".vcf";
    const std::string sample = BuildPath("bin/make-sample") + " " + records + " --contacts " +
                               std::to_string(count) + " >/dev/null";
    const std::string translate =
        BuildPath("bin/translate") + " export vcard " + records + " " + vcards + " >/dev/null";
    if (std::system(sample.c_str()) != 0 || std::system(translate.c_str()) != 0)
        driver::Fail("cannot write the vCards");
    std::filesystem::remove(records);
    return vcards;
}

/// The planner's, from its start on an empty file until the import window has stored them all.
double ImportWindowPeakMib(int32 count) {
    const std::string vcards = VcardsOf(count);
    const RunningPlanner planner;
    planner.Post(BMessage(MSG_IMPORT_CONTACTS));
    BWindow* window = driver::WaitForWindow("Import");
    BMessage chosen(MSG_IE_FILE_CHOSEN);
    const entry_ref file(vcards);
    chosen.AddRef("refs", &file);
    driver::Change(window, [&] { window->PostMessage(&chosen); });
    SecondsInSilence([&] {
        driver::Change(window, [&] { window->PostMessage(MSG_IE_APPLY); });
        planner.Settle();
    });
    if (planner.Stored(KIND_CONTACT, count).IsEmpty())
        driver::Fail("records are missing after the import");
    std::filesystem::remove(vcards);
    return PeakMib(getpid());
}

/// Takes some minutes, and runs only with BENCH_LARGE=1 in the environment. It comes first, before
/// the other lines have grown this process's heap.
bool RegisterLarge() {
    if (!std::getenv("BENCH_LARGE"))
        return false;
    RegisterLimit("import_window_peak_mib_with_200000", 300,
                  [] { return ImportWindowPeakMib(200'000); });
    return true;
}

const bool kLargeRegistered = RegisterLarge();
const bool kRegistered = RegisterLimits();

} // namespace

// Half of the 177 MiB that the server took when it held the whole batch in memory twice.
LIMIT(server_peak_mib_importing_50000, 88) {
    const Format& vcards = kFormats[0];
    Exports<kLarge>();
    return ImportOnce(vcards, kLarge).serverPeakMib;
}
