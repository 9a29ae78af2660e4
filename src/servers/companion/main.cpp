// The companion server runs under its signature and quits when asked. It has no other duties.

#include "platform/app/BApplication.h"
#include "platform/storage/InstalledPrograms.h"
#include "platform/support/StatusText.h"

#include <cstdio>
#include <cstdlib>

int main() {
    BApplication application(kCompanionSignature);
    if (const status_t status = application.InitCheck(); status != B_OK) {
        std::fprintf(stderr, "The companion server cannot register: %s\n", StatusText(status));
        return EXIT_FAILURE;
    }
    application.Run();
    return 0;
}
