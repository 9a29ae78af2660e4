#include "platform/support/StatusText.h"
#include "servers/quarry/QuarryApp.h"

#include <cstdio>
#include <cstdlib>

int main() {
    SystemWatcher::ClaimSignals();
    QuarryApp application;
    // Nobody could find it, and the planner would launch another.
    if (const status_t status = application.InitCheck(); status != B_OK) {
        std::fprintf(stderr, "Quarry cannot register: %s\n", StatusText(status));
        return EXIT_FAILURE;
    }
    application.Run();
    return 0;
}
