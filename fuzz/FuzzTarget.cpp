#include "fuzz/Targets.h"

#include <cstdio>
#include <cstdlib>

namespace {

constexpr struct {
    std::string_view name;
    std::unique_ptr<FuzzTarget> (*make)();
} kTargets[] = {
    {"message", MakeMessageTarget}, {"xml", MakeXmlTarget},           {"help", MakeHelpTarget},
    {"date", MakeDateTarget},       {"repeat", MakeRepeatTarget},     {"quarry", MakeQuarryTarget},
    {"record", MakeRecordTarget},   {"settings", MakeSettingsTarget}, {"page", MakePageTarget},
    {"reply", MakeReplyTarget},
};

} // namespace

// Waiting for the disk would take most of a run, and no file here has to outlive a power cut.
extern "C" int fsync(int) {
    return 0;
}

extern "C" int fdatasync(int) {
    return 0;
}

std::unique_ptr<FuzzTarget> FuzzTarget::Make(std::string_view name) {
    for (const auto& target : kTargets) {
        if (target.name == name)
            return target.make();
    }
    return MakeImportTarget(name);
}

void FuzzTarget::Require(bool kept, const char* promise) {
    if (kept)
        return;
    std::printf("broken promise: %s\n", promise);
    std::fflush(stdout);
    std::abort();
}
