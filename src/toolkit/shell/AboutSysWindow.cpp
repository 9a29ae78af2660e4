#include "toolkit/shell/AboutSysWindow.h"

#include "foundation/system/LibSysInfo.h"
#include "foundation/system/SystemHelpers.h"
#include "platform/interface/Theme.h"
#include "toolkit/shell/LibLayout.h"
#include "toolkit/shell/ShellCommands.h"
#include "toolkit/widgets/labels/LibStringView.h"
#include "toolkit/widgets/panes/LibTabView.h"

#include <unistd.h>

namespace {

constexpr float kLeftColumn = 5;
constexpr float kRightColumn = 150;
constexpr float kUpperRow = 5;
constexpr float kLowerRow = 25;
constexpr float kLineHeight = 15;

struct Fact {
    const char* name;
    BPoint place;
    LibString text;
};

LibString Line(const char* label, const char* value) {
    return LibString().Formatted("%s : %s", label, value);
}

LibString Line(const char* label, int value) {
    return LibString().Formatted("%s : %d", label, value);
}

LibString HostName() {
    char name[1024] = {};
    return gethostname(name, sizeof name - 1) == 0 ? name : "";
}

void AddPage(LibTabView& tabs, const char* label, const char* name,
             std::initializer_list<Fact> facts) {
    BRect frame = tabs.Bounds().InsetByCopy(5, 5);
    frame.bottom -= tabs.TabHeight();
    auto* page = new BView(frame, name, B_FOLLOW_LEFT_TOP, B_WILL_DRAW);
    page->SetViewColor(tabs.ViewColor());
    for (const Fact& fact : facts) {
        // Processor and kernel names can be long, and must not run into the next column.
        const float right = fact.place.x < kRightColumn ? kRightColumn - 5 : frame.Width();
        auto* line = new LibStringView(BRect(fact.place, BPoint(right, fact.place.y + kLineHeight)),
                                       fact.name, "");
        line->SetTruncatedText(fact.text, B_TRUNCATE_END);
        page->AddChild(line);
    }
    auto* tab = new BTab;
    tab->SetLabel(label);
    tabs.AddTab(page, tab);
}

void AddPages(LibTabView& tabs) {
    const LibSysInfo info;
    LibString version;
    LibGetOSVersion(version);
    AddPage(tabs, "Machine", "machine_view",
            {{"hostname", {kLeftColumn, kUpperRow}, Line("Host Name", HostName())},
             {"platform", {kLeftColumn, kLowerRow}, Line("Platform", info.Platform())},
             {"kernel_built", {kRightColumn, kUpperRow}, Line("OS Built", info.SystemBuild())},
             {"kernel_version", {kRightColumn, kLowerRow}, Line("OS Version", version)}});

    LibString size;
    size.Formatted("%s : %d x %d", "Size", info.ScreenWidth(), info.ScreenHeight());
    AddPage(tabs, "Screen", "monitor_view",
            {{"color_bits", {kLeftColumn, kUpperRow}, Line("Color", info.ScreenDepthStr())},
             {"screen_size", {kRightColumn, kUpperRow}, size}});

    LibString speed;
    speed.Formatted("%s : %d MHz", "Clock Speed", info.CpuClock());
    AddPage(tabs, "CPU", "advanced_view",
            {{"nbr_cpu", {kLeftColumn, kUpperRow}, Line("Quantity", info.CpuCount())},
             {"cpu_type", {kLeftColumn, kLowerRow}, Line("Type", info.CpuType())},
             {"cpu_revision", {kRightColumn, kUpperRow}, Line("Revision", info.CpuRevision())},
             {"cpu_clock_speed", {kRightColumn, kLowerRow}, speed}});
}

} // namespace

AboutSysWindow::AboutSysWindow(BLooper* owner)
    : LibWindow(LibFitInScreen(LibRect(100, 50, 330, 80)), "AboutSysWindow", B_TITLED_WINDOW_LOOK,
                B_NORMAL_WINDOW_FEEL, B_NOT_RESIZABLE | B_NOT_ZOOMABLE),
      m_owner(owner) {
    SetTitle("About BeOS System");
    auto* background = new BView(Bounds(), "view", B_FOLLOW_ALL_SIDES, B_WILL_DRAW);
    background->SetViewColor(ui_color(B_PANEL_BACKGROUND_COLOR));
    auto* tabs = new LibTabView(Bounds().InsetByCopy(2, 2), "tab_view", B_WIDTH_FROM_WIDEST,
                                B_FOLLOW_LEFT_TOP);
    tabs->SetViewColor(background->ViewColor());
    AddPages(*tabs);
    background->AddChild(tabs);
    AddChild(background);
}

bool AboutSysWindow::QuitRequested() {
    m_owner.SendMessage(MSG_SYSTEM_INFO_QUIT);
    return true;
}
