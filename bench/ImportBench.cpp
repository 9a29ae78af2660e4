#include "ExchangeUnit.h"
#include "Limit.h"
#include "foundation/files/LibFile.h"
#include "model/records/pimObjects.h"
#include "model/settings/SharedAddressLocationData.h"
#include "model/settings/SharedContactList.h"
#include "model/settings/SharedEmailAccountData.h"
#include "model/settings/SharedEventList.h"
#include "model/settings/SharedPhoneLocaleData.h"
#include "model/settings/SharedTranslatorData.h"
#include "platform/storage/entry_ref.h"
#include "support/TestPaths.h"
#include "support/planner/RunningPlanner.h"
#include "translators/RecordProgress.h"
#include "translators/pimTranslatorManager.h"
#include "translators/text/ContactFields.h"
#include "translators/text/pimTranslatorDelim.h"

#include <map>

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
    for (const auto& field : contact_field::Choices(contact_field::Direction::kExport)) {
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
    pimTranslatorManager& registry = pimTranslatorManager::Live();
    registry.SetCollisionCheck(pimTranslatorManager::kReplace);
    pimTranslator* translator = registry.FindByName(row.format.key);
    if (row.map) {
        BMessage settings;
        row.map(settings, Kinds());
        translator->Restore(settings);
    }
    if (auto* columns = dynamic_cast<pimTranslatorDelim*>(translator))
        MapColumns(*columns, exporting);
    return translator;
}

double ExportSeconds(const Format& row, int32 count, const std::string& path) {
    const bool contacts = row.format.kind == KIND_CONTACT;
    const RunningPlanner planner(
        {.contacts = contacts ? count : 0, .events = contacts ? 0 : count});
    pimTranslator* translator = Prepare(row, /*exporting=*/true);
    const auto write = [&] {
        const ScopedProgress progress(true, "Exporting: ", count);
        const ContactData lock;
        pimObjects records;
        for (pimContact* contact : planner->contacts)
            records.Insert(contact);
        for (pimEvent* event : planner->events)
            records.Insert(event);
        if (translator->Export(records, path.c_str(), progress.Window()) != B_OK)
            driver::Fail("the export failed");
        records.UnLinkAll();
    };
    return Seconds(write, 2);
}

/// Until the records are committed and the views have caught up.
double ImportSeconds(const Format& row, int32 count, const std::string& path) {
    const RunningPlanner planner;
    pimTranslator* translator = Prepare(row, /*exporting=*/false);
    entry_ref file;
    LibGetEntryRef(path.c_str(), file);
    const auto read = [&] {
        auto& application = *static_cast<ContactApp*>(be_app);
        if (row.format.kind == KIND_CONTACT)
            application.ImportContact(translator, file, true);
        else
            application.ImportEvent(translator, file, true);
        planner.Settle();
    };
    const double seconds = Seconds(read, 1);
    if (planner.Stored(row.format.kind, count).IsEmpty())
        driver::Fail("records are missing after the import");
    return seconds;
}

struct Times {
    double exporting;
    double importing;
};

const Times& TimesFor(const Format& row, int32 count) {
    static std::map<std::string, Times> measured;
    const std::string path = HomePath(row.format.key + std::to_string(count));
    if (!measured.contains(path))
        measured[path] = {ExportSeconds(row, count, path), ImportSeconds(row, count, path)};
    return measured[path];
}

bool RegisterLimits() {
    SharedTranslatorData settings;
    for (const Format& row : kFormats) {
        if (!pimTranslatorManager::Of(settings).FindByName(row.format.key))
            continue;
        const std::string key = row.format.key;
        RegisterLimit((key + "_import_in_exchanges").c_str(), 3,
                      [&row] { return TimesFor(row, kSmall).importing / ExchangeSeconds(kSmall); });
        RegisterLimit((key + "_export_against_import").c_str(), 1, [&row] {
            return TimesFor(row, kSmall).exporting / TimesFor(row, kSmall).importing;
        });
        RegisterLimit((key + "_import_scaling").c_str(), 6, [&row] {
            return TimesFor(row, kLarge).importing / TimesFor(row, kSmall).importing;
        });
    }
    return true;
}

const bool kRegistered = RegisterLimits();

} // namespace
