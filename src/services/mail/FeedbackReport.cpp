/*
 * Builds a plain-text report in one string, section by section, by appending. AddHeading puts a
 * rule above each title and AddFact adds one indented line; AddSystem and AddServer gather values
 * and pass them through AddFact. A volume or program that is not found still gets its lines, so
 * the layout stays the same.
 */
#include "services/mail/FeedbackReport.h"

#include "foundation/files/LibAppInfo.h"
#include "foundation/files/LibFile.h"
#include "foundation/system/LibSysInfo.h"
#include "foundation/system/SystemHelpers.h"
#include "foundation/time/LocalClock.h"
#include "platform/app/BRoster.h"
#include "platform/storage/BVolume.h"
#include "platform/storage/InstalledPrograms.h"

#include <cstdio>

namespace {

constexpr char kRule[] = "==============================================\n";

[[gnu::format(printf, 2, 3)]] void AddFact(LibString& report, const char* format, ...) {
    va_list arguments;
    va_start(arguments, format);
    report += '\t';
    report += LibString().FormattedList(format, arguments);
    report += '\n';
    va_end(arguments);
}

void AddHeading(LibString& report, const char* heading) {
    report += kRule;
    report += heading;
    report += '\n';
}

void AddSystem(LibString& report) {
    LibString system;
    LibGetOSVersion(system);
    AddFact(report, "OS Version : %s", system.String());
    LibString hardware;
    LibSysInfo().Description(hardware);
    AddFact(report, "Hardware : %s", hardware.String());

    constexpr off_t kMegabyte = 1024 * 1024;
    BVolume volume;
    // A failure is only logged; both volume lines are still written.
    if (BVolumeRoster().GetBootVolume(&volume) != B_OK)
        std::fputs("Boot volume not found\n", stderr);
    AddFact(report, "Boot Volume Capacity : %ld MB", volume.Capacity() / kMegabyte);
    AddFact(report, "Boot Volume Available : %ld MB", volume.FreeBytes() / kMegabyte);

    const tm now = LibLocalNow();
    // Seconds east of UTC: 19800 prints as 5.5 hours, and places west of it come out negative.
    const auto offset = static_cast<int>(now.tm_gmtoff);
    AddFact(report, "GMT local time : %.1f hours (%d seconds)", offset / 3600.0, offset);
    // A negative tm_isdst means unknown and reads as No.
    AddFact(report, "Day Light Savings Time : %s", now.tm_isdst > 0 ? "Yes" : "No");
}

void AddServer(LibString& report, const char* signature) {
    LibString path;
    LibString version;
    // The path is asked for only if the program was found; if it was not, both lines below are
    // written with empty values.
    if (entry_ref program;
        be_roster->FindApp(signature, &program) == B_OK && LibGetFullPath(program, path))
        version = LibGetAppVersion(path);
    AddFact(report, "Path: %s", path.String());
    AddFact(report, "Version: %s", version.String());
}

} // namespace

LibString FeedbackReport() {
    LibString report;
    AddHeading(report, "About Your System:");
    AddSystem(report);
    AddHeading(report, "About Your Tidewater Planner:");
    AddFact(report, "Version: %s", LibGetAppVersion().String());
    AddHeading(report, "About Your Tidewater Beacon:");
    AddServer(report, kCompanionSignature);
    AddHeading(report, "About Your Quarry:");
    AddServer(report, kQuarrySignature);
    AddHeading(report, "Please enter your feedback below:");
    // Closes the last heading, so that the user's text starts below a second rule.
    report += kRule;
    return report;
}
