#include "model/settings/calendar/SharedRepeatData.h"

#include <span>

namespace {

constexpr char kName[] = "repeat";

struct Preset {
    const char* name;
    const char* rule;
};

constexpr Preset kWeekdays[] = {{"Mon", "MO"}, {"Tue", "TU"}, {"Wed", "WE"}, {"Thu", "TH"},
                                {"Fri", "FR"}, {"Sat", "SA"}, {"Sun", "SU"}};
constexpr const char* kOrdinals[] = {"", "1st", "2nd", "3rd", "4th"};

constexpr Preset kNone[] = {{"None", ""}};
constexpr Preset kDays[] = {{"Day", "D1"},     {"2nd Day", "D2"}, {"3rd Day", "D3"},
                            {"4th Day", "D4"}, {"5th Day", "D5"}, {"6th Day", "D6"}};
constexpr Preset kEveryWeekSets[] = {
    {"Mon Tue Wed", "MO TU WE"}, {"Tue Thu", "TU TH"}, {"Thu Fri", "TH FR"},
    {"Mon Wed Fri", "MO WE FR"}, {"Sat Sun", "SA SU"}, {"Mon Tue Wed Thu Fri", "MO TU WE TH FR"},
};
constexpr Preset kSomeWeeksSets[] = {
    {"Mon Tue Wed", "MO TU WE"}, {"Thu Fri", "TH FR"}, {"Mon Wed Fri", "MO WE FR"},
    {"Tue Thu", "TU TH"},        {"Sat Sun", "SA SU"}, {"Mon Tue Wed Thu Fri", "MO TU WE TH FR"},
};
constexpr Preset kManyWeeks[] = {{"6th Week", "W6"},
                                 {"8th Week", "W8"},
                                 {"10th Week", "W10"},
                                 {"11th Week", "W11"},
                                 {"12th Week", "W12"}};
constexpr Preset kEndsOfMonth[] = {{"First Day Of Month", "MD1 1"},
                                   {"Last Day Of Month", "MD1 1-"}};

/// Writes the menu's rows, block by block.
class PresetWriter {
public:
    explicit PresetWriter(pimRepeatContextList& list) : m_list(list) {}

    void Row(const std::string& name, const std::string& rule) {
        if (std::exchange(m_blockEnded, false))
            m_list.Add(pimRepeatContext::kSeparatorName, "");
        m_list.Add(name.c_str(), rule.c_str());
    }

    void Rows(std::span<const Preset> rows, const std::string& beforeName = {},
              const std::string& beforeRule = {}, const char* afterName = "") {
        for (const Preset& row : rows)
            Row(beforeName + row.name + afterName, beforeRule + row.rule);
    }

    /// The same, as the last rows of a block.
    void Block(std::span<const Preset> rows, const std::string& beforeName = {},
               const std::string& beforeRule = {}, const char* afterName = "") {
        Rows(rows, beforeName, beforeRule, afterName);
        EndBlock();
    }

    void EndBlock() { m_blockEnded = true; }

private:
    pimRepeatContextList& m_list;
    bool m_blockEnded = false;
};

void WriteWeekly(PresetWriter& writer) {
    for (int weeks = 1; weeks < std::ssize(kOrdinals); ++weeks) {
        const std::string name = weeks == 1 ? "" : std::string(kOrdinals[weeks]) + ' ';
        const std::string rule = 'W' + std::to_string(weeks);
        writer.Row(name + "Week", rule);
        writer.Rows(kWeekdays, name, rule + ' ');
        writer.Block(weeks == 1 ? kEveryWeekSets : kSomeWeeksSets, name, rule + ' ');
    }
    writer.Block(kManyWeeks);
}

void WriteMonthly(PresetWriter& writer) {
    writer.Block(kEndsOfMonth);
    for (int place = 1; place < std::ssize(kOrdinals); ++place) {
        writer.Block(kWeekdays, std::string(kOrdinals[place]) + ' ',
                     "MP1 " + std::to_string(place) + "+ ", " Of Month");
    }
    writer.Block(kWeekdays, "Last ", "MP1 1- ", " Of Month");

    writer.Row("Month", "MP1");
    for (int months = 2; months < 12; ++months)
        writer.Row(std::to_string(months) + " Months", "MP" + std::to_string(months));
    writer.EndBlock();
}

void WriteYearly(PresetWriter& writer) {
    writer.Row("Year", "MP12");
    for (int place = 1; place < std::ssize(kOrdinals); ++place) {
        writer.Block(kWeekdays, std::string("Year, on the ") + kOrdinals[place] + ' ',
                     "MP12 " + std::to_string(place) + "+ ");
    }
    writer.Block(kWeekdays, "Year, last ", "MP12 1- ");
}

} // namespace

SharedRepeatData::SharedRepeatData() : SharedData(kName, 0) {}

SharedRepeatData::SharedRepeatData(uint32 notifyCode) : SharedData(kName, notifyCode) {
    SharedRepeatData::SetDefault();
}

void SharedRepeatData::SetDefault() {
    PresetWriter writer(m_presets);
    writer.Block(kNone);
    writer.Block(kDays);
    WriteWeekly(writer);
    WriteMonthly(writer);
    WriteYearly(writer);
}
