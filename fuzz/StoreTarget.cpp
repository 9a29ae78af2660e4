/*
 * Supplies the surroundings for targets that work on a running store. The constructor closes the
 * database, sets up the translators and remembers all settings. Run then holds the store lock
 * while the derived Read works, and afterwards restores the settings that Changes names, so that
 * the next input finds them as before. Use and ExportEveryWay read the store's shared data without
 * locking, and rely on the lock that Run holds.
 */
#include "fuzz/StoreTarget.h"

#include "model/context/FormatContext.h"
#include "model/events/pimEvent.h"
#include "model/records/pimContact.h"
#include "model/settings/formats/SharedDateData.h"
#include "model/settings/formats/SharedTimeData.h"
#include "model/store/podInterface.h"
#include "support/TestPaths.h"
#include "translators/pimTranslatorManager.h"
#include "translators/text/ContactFields.h"
#include "translators/text/EventFields.h"
#include "translators/text/pimTranslatorDelim.h"

#include <filesystem>

namespace {

/// Every number that is still 0 in these translators' settings names a kind, or an order of names.
void MapAllKinds(pimTranslator& translator) {
    BMessage settings;
    translator.Archive(settings);
    const char* name = nullptr;
    type_code type = 0;
    // Changes go into a copy, so the message being enumerated stays as it was.
    BMessage mapped = settings;
    for (int32 index = 0; settings.GetInfo(B_INT32_TYPE, index, &name, &type) == B_OK; ++index) {
        // The index alternates the values: a 0 at index 0 becomes 1, at index 1 it becomes 2, at
        // index 2 again 1. Numbers other than 0 are kept, but still use up an index.
        if (settings.FindInt32(name) == 0)
            mapped.ReplaceInt32(name, 1 + index % 2);
    }
    translator.Restore(mapped);
}

std::vector<int32> ContactColumns(const FormatContext& context) {
    std::vector<int32> codes;
    for (const auto& field : contact_field::Choices(context, contact_field::Direction::kImport))
        codes.push_back(field.code);
    return codes;
}

std::vector<int32> EventColumns() {
    using namespace event_field;
    std::vector<int32> codes = {kTitle,    kStartDate, kStartTime,  kEndDate,  kEndTime,
                                kType,     kCategory,  kAccess,     kLocation, kNotes,
                                kPriority, kStatus,    kUnavailable};
    // Both ends of the range count. The loop variable is only the part within the category, so the
    // category's base is added to make a full code.
    for (int32 uid = kRepeatLabel; uid <= kRepeatDuration; ++uid)
        codes.push_back(kRepeat + uid);
    for (int32 uid = kAlert; uid <= kAutoForward; ++uid)
        codes.push_back(kReminder + uid);
    return codes;
}

/// Several fields share a column, so that a short row reaches them all.
void MapAllColumns(pimTranslatorDelim& translator) {
    constexpr int32 kColumns = 21;
    const bool contacts = translator.Kind() == KIND_CONTACT;
    int32 count = 0;
    for (const int32 code : contacts ? ContactColumns(*translator.Context()) : EventColumns()) {
        const int32 category =
            contacts ? contact_field::CategoryOf(code) : event_field::CategoryOf(code);
        // The count wraps around: the field counted 20 gets column 20, the next one column 0
        // again. SetColumn takes the code in two parts, the category and the remainder within it.
        translator.SetColumn(count++ % kColumns, category, code - category, "label");
    }
    translator.SetDeliminator(delimited::kComma);
    translator.SetMaxColumns(kColumns);
}

void UseEvent(const pimEvent& event) {
    // A fixed moment instead of the clock, so that an input behaves the same on any day. The end,
    // 365 days later, bounds the occurrences asked for from an event that repeats.
    const LibDateTime now(7, 5, 2001);
    const LibDate last = now.Date() + 365;
    for (const pimOccurrence& occurrence : event.OccurrencesBetween(now, last))
        event.StatusName(occurrence.index);
    // The results are not looked at; what counts is that the calls return for a damaged event.
    event.IsInside(now, last);
    event.TriggerReminder(now);
    event.RemainderTime(now);
    event.StartDateTime(ContactData::data->date.Format(), ContactData::data->time.Format());
}

} // namespace

StoreTarget::StoreTarget() {
    const ContactData lock;
    m_store->database.Close();
    for (pimTranslator* translator : pimTranslatorManager::Of(ContactData::data->translators)) {
        // Translators with columns get a column for each field; the others have only their numbers
        // changed.
        if (auto* columns = dynamic_cast<pimTranslatorDelim*>(translator))
            MapAllColumns(*columns);
        else
            MapAllKinds(*translator);
    }
    // Comes last, so that the archives include whatever the steps above changed.
    RememberSettings();
}

void StoreTarget::Run(const std::string& input) {
    const ContactData lock;
    Read(input);
    for (const auto& [object, archive] : m_settings) {
        if (Changes(object->NotifyCode()))
            object->Restore(archive);
    }
}

// Starts afresh each time, since ImportSamples calls it again after the constructor has.
void StoreTarget::RememberSettings() {
    m_settings.clear();
    // A notify code is 'n' and three small letters.
    constexpr uint32 kLetters = 26;
    // Tries all 26 * 26 * 26 = 17576 codes, as the store is asked for one code at a time.
    for (uint32 index = 0; index < kLetters * kLetters * kLetters; ++index) {
        // The index is read as three digits to base 26. For example, 731 = 1 * 676 + 2 * 26 + 3
        // gives 'nbcd'. A digit is at most 25, which takes 'a' to 'z', so nothing carries into the
        // next letter.
        const uint32 code = 'naaa' + (index / kLetters / kLetters << 16) +
                            (index / kLetters % kLetters << 8) + index % kLetters;
        // Codes without an object are skipped. The archive is filled in place, through the
        // reference to the entry just added.
        if (SharedData* object = m_store->Preference(code))
            object->Archive(m_settings.emplace_back(Settings{object, {}}).archive);
    }
}

void StoreTarget::ImportSamples(uint32 kind, pimObjects& records) {
    const ContactData lock;
    const bool contacts = kind == KIND_CONTACT;
    const std::string path = SourcePath(contacts ? "tests/translators/xml/data/contacts.xml"
                                                 : "tests/translators/xml/data/events.xml");
    const char* key = contacts ? kXmlContactFormat.key : kXmlEventFormat.key;
    Require(pimTranslatorManager::Of(ContactData::data->translators)
                    .FindByName(key)
                    ->Import(path.c_str(), records) > 0,
            "the samples can be read");
    // Makes the settings as the import left them the new starting point. Called while an input is
    // being read, it would make that input's changes permanent.
    RememberSettings();
}

// Works on a second record built from the archive, which exercises the round trip and leaves the
// given one alone.
void StoreTarget::Use(const pimObject& record) {
    BMessage archive;
    record.Archive(archive);
    if (record.Kind() == KIND_CONTACT)
        pimContact(archive).Name().GetFullName();
    else
        UseEvent(pimEvent(archive));
}

void StoreTarget::Export(pimTranslator& translator, pimObjects& records) {
    const std::string path = HomePath("export");
    // A refused export is a valid outcome, so the result is dropped. The path is cleared
    // afterwards because every export uses the same one.
    std::ignore = translator.Export(records, path.c_str(), nullptr);
    std::filesystem::remove_all(path);
}

void StoreTarget::ExportEveryWay(uint32 kind, pimObjects& records) {
    for (pimTranslator* translator : pimTranslatorManager::Of(ContactData::data->translators)) {
        if (translator->Kind() == kind)
            Export(*translator, records);
    }
}
