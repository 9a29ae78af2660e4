/*
 * Collects facts about the screen, processor, memory and kernel in the constructor and keeps them;
 * the other methods format the stored values without asking the system again. Numeric codes become
 * names through tables of one row type and a shared lookup, where a code without a row reads
 * "Unknown".
 */
#include "foundation/system/LibSysInfo.h"

#include "platform/interface/BScreen.h"
#include "platform/support/SystemInfo.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <span>

namespace {

// A row of the lookup tables. The name points to a string literal, so the pointer that NameOf
// returns stays valid.
struct CodeName {
    int32 code;
    const char* name;
};

// The rows may stand in any order, since the search is linear. If a code were entered twice, the
// first row would win.
constexpr CodeName kCpuTypes[] = {
    {1, "601"},
    {2, "603"},
    {3, "603e"},
    {4, "604"},
    {5, "604e"},
    {13, "686"},
    {14, "AMD 29K"},
    {15, "x86"},
    {16, "MC6502"},
    {17, "Z80"},
    {18, "Alpha"},
    {19, "Mips"},
    {20, "Hppa"},
    {21, "M68K"},
    {22, "Arm"},
    {23, "SH"},
    {24, "Sparc"},
    {0x1000, "Intel x86"},
    {0x1051, "Intel Pentium"},
    {0x1052, "Intel Pentium 75"},
    {0x1053, "Intel Pentium 486"},
    {0x1054, "Intel Pentium MMX"},
    {0x1058, "Intel Pentium MMX Model 8"},
    {0x1059, "Intel Pentium 75-486"},
    {0x1061, "Intel Pentium Pro"},
    {0x1063, "Intel Pentium II"},
    {0x1065, "Intel Pentium II m5"},
    {0x1066, "Intel Pentium Celeron"},
    {0x1067, "Intel Pentium III"},
    {0x1100, "AMD x86"},
    {0x1150, "AMD K5 m0"},
    {0x1151, "AMD K5 m1"},
    {0x1152, "AMD K5 m2"},
    {0x1153, "AMD K5 m3"},
    {0x1156, "AMD K6 m6"},
    {0x1157, "AMD K6 m7"},
    {0x1158, "AMD K6 m8"},
    {0x1159, "AMD K6 m9"},
    {0x1200, "Cyrix x86"},
    {0x1254, "Cyrix GXm"},
    {0x1260, "Cyrix 6 x86MX"},
    {0x1354, "IDT WinChip C6"},
    {0x1358, "IDT WinChip 2"},
    {0x1400, "Rise x86"},
    {0x1450, "Rise mP6"},
};

constexpr CodeName kPlatforms[] = {
    {0, "BeBox"}, {1, "Mac"},     {2, "AT Clone"}, {3, "Eniac"},          {4, "Apple II"},
    {5, "Cray"},  {6, "Lisa"},    {7, "TI 994A"},  {8, "Timex Sinclair"}, {9, "Orac 1"},
    {10, "Hal"},  {11, "Besm 6"}, {12, "MK 61"},   {13, "Nintendo 64"},
};

// Two color spaces share a text, as alpha does not change the depth shown. A space that is not
// listed, such as a 16 bit one, reads "Unknown".
constexpr CodeName kScreenDepths[] = {
    {B_NO_COLOR_SPACE, "No color"},
    {B_CMAP8, "8 bit color"},
    {B_RGB32, "32 bit color"},
    {B_RGBA32, "32 bit color"},
};

// A megahertz is decimal but a megabyte here is 1024 * 1024. Both are 64 bits wide, so that clock
// rates above about 2147 MHz are not cut off before the division.
constexpr int64 kHertzPerMegahertz = 1000000;
constexpr int64 kBytesPerMegabyte = 1048576;

const char* NameOf(int32 code, std::span<const CodeName> table) {
    const auto row = std::ranges::find(table, code, &CodeName::code);
    return row != table.end() ? row->name : "Unknown";
}

/// Exactly one half rounds down.
int32 WholeMegahertz(int64 hertz) {
    // 400500000 Hz becomes 400999999 / 1000000 = 400, while one hertz more reaches 401000000 and
    // gives 401.
    return static_cast<int32>((hertz + kHertzPerMegahertz / 2 - 1) / kHertzPerMegahertz);
}

} // namespace

LibSysInfo::LibSysInfo() {
    const BScreen screen;
    const BRect frame = screen.Frame();
    m_colorSpace = screen.ColorSpace();
    // The width of a BRect is right minus left, one less than its pixel columns: a frame from 0 to
    // 1023 has width 1023 and gives 1024.
    m_screenWidth = static_cast<int32>(std::ceil(frame.Width())) + 1;
    m_screenHeight = static_cast<int32>(std::ceil(frame.Height())) + 1;

    system_info info;
    get_system_info(&info);
    m_cpuCount = info.cpu_count;
    m_cpuType = NameOf(info.cpu_type, kCpuTypes);
    m_platform = NameOf(info.platform_type, kPlatforms);
    m_cpuRevision = info.cpu_revision;
    m_cpuClock = WholeMegahertz(info.cpu_clock_speed);
    m_busClock = WholeMegahertz(info.bus_clock_speed);
    m_systemBuild.Formatted("%s, %s", info.kernel_build_date.c_str(),
                            info.kernel_build_time.c_str());
    // Multiplied before dividing, so that pages smaller than a megabyte are not lost. With pages
    // of 4096 bytes, 32768 of them give 128; a remaining part of a megabyte is dropped.
    m_ram = static_cast<int32>(info.max_pages * B_PAGE_SIZE / kBytesPerMegabyte);
}

void LibSysInfo::Description(LibString& out) const {
    out.Formatted("%s (%d-%s@%d/%dMHz) %dMB RAM", Platform(), m_cpuCount, CpuType(), m_cpuClock,
                  m_busClock, m_ram);
}

const char* LibSysInfo::ScreenDepthStr() const {
    return NameOf(m_colorSpace, kScreenDepths);
}

void LibSysInfo::PrintToStream() const {
    LibString description;
    Description(description);
    fprintf(stderr, "%s\n", description.String());
    fprintf(stderr, "%s, %dx%d\n", ScreenDepthStr(), m_screenWidth, m_screenHeight);
}
