#pragma once

#include "codes/Codes.h"
#include "model/settings/lists/SharedStringCodeData.h"
#include "model/settings/lists/SharedStringData.h"

#include <cstddef>
#include <span>
#include <type_traits>

// The lists that the windows offer to pick from are rows of the two tables below: a name, which
// is the key of the archive and of the settings file, the code that their notifications carry and
// that data files hold them under, and the entries of a new data file. Each row has a class of its
// own, which headers can declare ahead. A new list is an enumerator, a row and a class here, a
// notify code in `codes/Codes.h` and a member of `ContactDataLooper`; the test of stored settings
// then wants it in its list of kinds, and its archive pinned.

/// A list whose name, notify code and defaults are its row of `Rows`, which holds a row for each
/// value of the enum of `Which`, in its order; `Base` is the kind of list that it keeps.
template <typename Base, const auto& Rows, auto Which>
class SharedListOfRow : public Base {
public:
    static constexpr const auto& kRow = Rows[static_cast<size_t>(Which)];
    static_assert(kRow.which == Which, "the rows follow the order of their enum");
    static constexpr const char* kName = kRow.name;
    static constexpr uint32 kNotifyCode = kRow.notifyCode;

    /// A scratch copy, which starts empty.
    SharedListOfRow() : Base(kName, 0) {}
    explicit SharedListOfRow(uint32 notifyCode) : Base(kName, notifyCode) {
        SharedListOfRow::SetDefault();
    }

    void SetDefault() override {
        if constexpr (std::is_invocable_v<decltype(kRow.defaults)>)
            this->SetTo(kRow.defaults());
        else
            this->SetTo(kRow.defaults);
    }
};

/// The lists of plain texts, in the order of the rows of `kTextLists`.
enum class TextList { Company, City, Prefix, Suffix, Notes, Category, Locations, Dialed };

struct TextListRow {
    TextList which;
    const char* name;
    uint32 notifyCode;
    std::span<const char* const> defaults;
};

namespace text_list_defaults {

inline constexpr const char* kCompanies[] = {"Be Incorporated", "Quillforge"};
inline constexpr const char* kCities[] = {"Menlo Park", "Toronto"};
inline constexpr const char* kPrefixes[] = {
    "Dhr.",   "Dr.",   "Doctor",    "Don",   "Dona",     "Frau",  "Herr",   "M.",    "Mej",
    "Mister", "Mlle.", "Mm.",       "Mme.",  "Monsieur", "Mr.",   "Mrs.",   "Miss.", "Ms.",
    "Mw.",    "Prof.", "Professor", "Mlle.", "Rev.",     "Senor", "Senora", "Sr.",   "Sra.",
};
inline constexpr const char* kSuffixes[] = {
    "Jr.", "Sr.",    "MD",   "M.D.",   "Ph.D.",  "I",      "II",   "III",
    "IV",  "V",      "CFP",  "C.F.P.", "CLU",    "C.L.U.", "CPA",  "C.P.A.",
    "DDS", "D.D.S.", "Esq.", "MBA",    "M.B.A.", "JD",     "J.D.",
};
inline constexpr const char* kNoteTypes[] = {"Call",    "Conversation", "Letter",
                                             "Meeting", "Notes",        "E-mail"};
inline constexpr const char* kCategories[] = {
    "Business",     "Personal",    "Education",     "Family", "Vendors",
    "Hot Contacts", "Phone Calls", "Miscellaneous", "Travel", "Vacation",
};
inline constexpr const char* kLocations[] = {"Conference Room", "Office"};

} // namespace text_list_defaults

inline constexpr TextListRow kTextLists[] = {
    {TextList::Company, "company", NOTIFY_COMPANY, text_list_defaults::kCompanies},
    {TextList::City, "city", NOTIFY_CITY, text_list_defaults::kCities},
    {TextList::Prefix, "prefix", NOTIFY_PREFIX, text_list_defaults::kPrefixes},
    {TextList::Suffix, "suffix", NOTIFY_SUFFIX, text_list_defaults::kSuffixes},
    {TextList::Notes, "notes", NOTIFY_NOTES, text_list_defaults::kNoteTypes},
    {TextList::Category, "category", NOTIFY_CATEGORY, text_list_defaults::kCategories},
    {TextList::Locations, "locations", NOTIFY_LOCATIONS, text_list_defaults::kLocations},
    // The numbers dialled since the program started, which the store never keeps.
    {TextList::Dialed, "dialed", NOTIFY_DIALED, {}},
};

/// A list of texts as its row of `kTextLists` says.
template <TextList Which>
using SharedTextListData = SharedListOfRow<SharedStringData, kTextLists, Which>;

/// The companies offered for addresses.
class SharedCompanyData final : public SharedTextListData<TextList::Company> {
public:
    using SharedListOfRow::SharedListOfRow;
};

/// The cities offered for addresses.
class SharedCityData final : public SharedTextListData<TextList::City> {
public:
    using SharedListOfRow::SharedListOfRow;
};

/// The prefixes offered for names.
class SharedPrefixData final : public SharedTextListData<TextList::Prefix> {
public:
    using SharedListOfRow::SharedListOfRow;
};

/// The suffixes offered for names.
class SharedSuffixData final : public SharedTextListData<TextList::Suffix> {
public:
    using SharedListOfRow::SharedListOfRow;
};

/// The types of note.
class SharedNotesData final : public SharedTextListData<TextList::Notes> {
public:
    using SharedListOfRow::SharedListOfRow;
};

/// The categories offered for events.
class SharedCategoryData final : public SharedTextListData<TextList::Category> {
public:
    using SharedListOfRow::SharedListOfRow;
};

/// The locations offered for events.
class SharedLocationsData final : public SharedTextListData<TextList::Locations> {
public:
    using SharedListOfRow::SharedListOfRow;
};

/// The numbers dialled since the program started.
class SharedDialNumberData final : public SharedTextListData<TextList::Dialed> {
public:
    using SharedListOfRow::SharedListOfRow;
};

/// The lists of names with a short code, in the order of the rows of `kCodeLists`.
enum class CodeList { State, Country };

struct CodeListRow {
    CodeList which;
    const char* name;
    uint32 notifyCode;
    /// Too long to be kept in a header.
    std::span<const SharedStringCodeData::Entry> (*defaults)();
};

std::span<const SharedStringCodeData::Entry> StateDefaults();
std::span<const SharedStringCodeData::Entry> CountryDefaults();

inline constexpr CodeListRow kCodeLists[] = {
    {CodeList::State, "state", NOTIFY_STATE, StateDefaults},
    {CodeList::Country, "country", NOTIFY_COUNTRY, CountryDefaults},
};

/// A list of names with codes as its row of `kCodeLists` says.
template <CodeList Which>
using SharedCodeListData = SharedListOfRow<SharedStringCodeData, kCodeLists, Which>;

/// The states and provinces offered for addresses.
class SharedStateData final : public SharedCodeListData<CodeList::State> {
public:
    using SharedListOfRow::SharedListOfRow;
};

/// The countries offered for addresses.
class SharedCountryData final : public SharedCodeListData<CodeList::Country> {
public:
    using SharedListOfRow::SharedListOfRow;
};
