#include "services/mail/FeedbackReport.h"
#include "foundation/system/LibSysInfo.h"
#include "foundation/system/SystemHelpers.h"
#include "support/Difference.h"
#include "support/TestPaths.h"

#include <cstdlib>
#include <ctime>
#include <gtest/gtest.h>
#include <regex>

namespace {

/// A zone for the whole test, given by its offset so that it needs no zone files.
class HeldZone {
public:
    explicit HeldZone(const char* zone) {
        if (const char* was = std::getenv("TZ"))
            m_was = was;
        setenv("TZ", zone, 1);
        tzset();
    }
    ~HeldZone() {
        if (m_was.empty())
            unsetenv("TZ");
        else
            setenv("TZ", m_was.c_str(), 1);
        tzset();
    }

private:
    std::string m_was;
};

void Replace(std::string& text, const std::string& from, const std::string& to) {
    for (size_t at = text.find(from); !from.empty() && at != text.npos; at = text.find(from, at)) {
        text.replace(at, from.size(), to);
        at += to.size();
    }
}

/// The report with the facts of this machine, which the test cannot hold still, put in their
/// place by name: the system, the hardware, the sizes of the disk and the folder of the build.
std::string WithMachineNamed(std::string report) {
    LibString system;
    LibGetOSVersion(system);
    Replace(report, std::string(" : ") + system.String() + "\n", " : «system»\n");
    LibString hardware;
    LibSysInfo().Description(hardware);
    Replace(report, std::string(" : ") + hardware.String() + "\n", " : «hardware»\n");
    Replace(report, BuildPath("bin/"), "«programs»/");
    return std::regex_replace(report, std::regex("(Boot Volume \\w+ : )\\d+ MB"), "$1«size» MB");
}

TEST(FeedbackReport, DescribesTheMachineAndTheProgramsLineByLine) {
    const HeldZone zone("IST-5:30");
    const std::string report = WithMachineNamed(FeedbackReport().String());
    const std::string expected = SourcePath("tests/services/mail/data/feedback.expected");
    if (std::getenv("TIDEWATER_WRITE_EXPECTED"))
        WriteFile(expected, report);
    else if (const std::string difference = LineDifference(ReadFile(expected), report);
             !difference.empty())
        ADD_FAILURE() << "The feedback report differs from " << expected
                      << " (- kept there, + written now):\n"
                      << difference;
}

} // namespace
