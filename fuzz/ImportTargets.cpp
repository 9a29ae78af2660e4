/*
 * Runs each import format on a file made from the input. MakeImportTarget finds the format by
 * name, and its ImporterTarget writes the file, has the translator read it, uses each record and
 * exports them all through the same translator. Plain formats get the input as it is, while person
 * files get it as attributes.
 */
#include "fuzz/Damage.h"
#include "fuzz/StoreTarget.h"
#include "fuzz/Targets.h"
#include "model/settings/services/SharedTranslatorData.h"
#include "platform/storage/BNode.h"
#include "platform/storage/FileTypes.h"
#include "support/TestPaths.h"
#include "translators/pimTranslatorManager.h"

#include <algorithm>
#include <cstdio>

namespace {

/// A person file holds nothing but attributes: here one a line, as its name, a blank and its text.
void WritePersonFile(const std::string& path, const std::string& input) {
    // Removed first, so that attributes of an earlier input do not stay on the file.
    std::remove(path.c_str());
    WriteFile(path, "");
    BNode file(path.c_str());
    for (std::string_view lines = input; !lines.empty();) {
        std::string_view text = TakePiece(lines, "\n");
        const std::string name(TakePiece(text, " "));
        file.WriteAttr(name.c_str(), B_STRING_TYPE, 0, text.data(), text.size());
    }
    // Written last, so that a line of the input with the same attribute name cannot decide the
    // type.
    file.WriteAttrString(kFileTypeAttribute, kPersonType);
}

struct Format {
    std::string_view name;
    const TranslatorFormat& format;
    // A format that names no writer of its own gets the input as the contents of the file.
    void (*write)(const std::string& path, const std::string& input) = WriteFile;
};

constexpr Format kFormats[] = {
    {"import_vcard", kVcardFormat},
    {"import_vcalendar", kVcalendarFormat},
    {"import_text_contacts", kDelimContactFormat},
    {"import_text_events", kDelimEventFormat},
    {"import_xml_contacts", kXmlContactFormat},
    {"import_xml_events", kXmlEventFormat},
    {"import_ldif", kLdifFormat},
    {"import_mail", kMailFormat},
    {"import_people", kPeopleFormat, WritePersonFile},
};

// The lists for which Changes answers true, as an import may add to them. Any other code gets
// false.
constexpr uint32 kListsThatGrow[] = {NOTIFY_GROUPS,    NOTIFY_CATEGORY,     NOTIFY_CITY,
                                     NOTIFY_COMPANY,   NOTIFY_ADDRESS,      NOTIFY_NOTES,
                                     NOTIFY_LOCATIONS, NOTIFY_PHONE_LOCALE, NOTIFY_EMAIL_ACCOUNTS};

class ImporterTarget : public StoreTarget {
public:
    explicit ImporterTarget(const Format& format) : m_format(format) {}

private:
    void Read(const std::string& input) override {
        m_format.write(m_path, input);
        pimTranslator& translator = *pimTranslatorManager::Of(ContactData::data->translators)
                                         .FindByName(m_format.format.key);
        // The answer is not looked at, so Import also meets files that the translator would turn
        // down.
        translator.Supported(m_path.c_str());
        pimObjects records;
        translator.Import(m_path.c_str(), records);
        for (const pimObject* record : records)
            Use(*record);
        Export(translator, records);
    }

    bool Changes(uint32 notifyCode) const override {
        return std::ranges::count(kListsThatGrow, notifyCode) != 0;
    }

    // Refers to an entry of kFormats, which lives as long as the program.
    const Format& m_format;
    const std::string m_path = HomePath("import");
};

} // namespace

std::unique_ptr<FuzzTarget> MakeImportTarget(std::string_view name) {
    // Has to be a reference: the target keeps it, and a copy would be gone after the loop.
    for (const Format& format : kFormats) {
        if (format.name == name)
            return std::make_unique<ImporterTarget>(format);
    }
    // FuzzTarget::Make passes this null on for an unknown name.
    return nullptr;
}
