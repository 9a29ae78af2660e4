/*
 * Fills a `system_info` from `uname`, `sysconf` and the processor's lines under /proc. The
 * structure is reset first, so whatever the helpers cannot tell keeps its default or becomes zero
 * or empty.
 */
#include "platform/support/SystemInfo.h"

#include "platform/support/KernelFiles.h"

#include <charconv>
#include <sys/utsname.h>
#include <unistd.h>

namespace {

constexpr int32 kOtherX86 = 15;
constexpr int32 kArm = 22;
constexpr int32 kIntelX86 = 0x1000;
constexpr int32 kAmdX86 = 0x1100;
constexpr int32 kPersonalComputer = 2;

// Takes the first matching line, so the first processor listed speaks for all.
std::string CpuValue(std::string_view key) {
    return ReadKernelValue("/proc/cpuinfo", key);
}

double CpuNumber(std::string_view key) {
    const std::string text = CpuValue(key);
    double number = 0;
    // Reads the number at the start of the text, with a point whatever the locale; when there is
    // none, `number` stays 0.
    std::from_chars(text.data(), text.data() + text.size(), number);
    return number;
}

void DescribeMachine(std::string_view machine, system_info* info) {
    if (machine.starts_with("arm") || machine == "aarch64") {
        // The platform type keeps its default here; only the x86 branch sets it.
        info->cpu_type = kArm;
    } else if (machine == "x86_64" || machine.ends_with("86")) {
        const std::string vendor = CpuValue("vendor_id");
        info->cpu_type = vendor == "GenuineIntel"   ? kIntelX86
                         : vendor == "AuthenticAMD" ? kAmdX86
                                                    : kOtherX86;
        info->platform_type = kPersonalComputer;
    }
}

// The text has no fixed form. Most end like "Mon Jan 8 10:00:00 UTC 2024", Debian's like
// "(2024-01-08)".
void DescribeBuild(const std::string& version, system_info* info) {
    constexpr size_t kDateLength = std::string_view("Jan 18 ").size();
    constexpr size_t kTimeLength = std::string_view("10:00:00").size();
    const size_t colon = version.rfind(':');
    const size_t open = version.rfind('(');
    // The last colon stands before the seconds and another must stand three places earlier. The
    // lower bound keeps `time - kDateLength` from wrapping below zero.
    if (colon != std::string::npos && colon >= kDateLength + 5 && version[colon - 3] == ':') {
        const size_t time = colon - 5;
        // Steps back the length of "Jan 18 ". With a one-digit day such as "Jan 8 " that lands on
        // the blank before the month, which is skipped.
        const size_t date = version.find_first_not_of(' ', time - kDateLength);
        info->kernel_build_time = version.substr(time, kTimeLength);
        // Joins "Jan 8 " and the last word, "2024", which leaves out the time zone between them.
        info->kernel_build_date =
            version.substr(date, time - date) + version.substr(version.rfind(' ') + 1);
    } else if (open != std::string::npos && version.ends_with(')')) {
        // The 2 stands for both brackets.
        info->kernel_build_date = version.substr(open + 1, version.size() - open - 2);
    } else {
        info->kernel_build_date = version;
    }
}

} // namespace

// When `uname` fails, `info` is left untouched.
status_t get_system_info(system_info* info) {
    utsname kernel;
    if (uname(&kernel) != 0)
        return B_ERROR;
    *info = {};
    info->cpu_count = static_cast<int32>(sysconf(_SC_NPROCESSORS_ONLN));
    info->cpu_revision = static_cast<int32>(CpuNumber("stepping"));
    info->cpu_clock_speed = static_cast<int64>(CpuNumber("cpu MHz") * 1e6);
    // Counts memory in units of `B_PAGE_SIZE`, whatever the system's own page size; the product is
    // taken first, in 64 bits.
    info->max_pages = int64{sysconf(_SC_PHYS_PAGES)} * sysconf(_SC_PAGESIZE) / B_PAGE_SIZE;
    info->kernel_name = std::string(kernel.sysname) + " " + kernel.release;
    DescribeMachine(kernel.machine, info);
    DescribeBuild(kernel.version, info);
    return B_OK;
}
