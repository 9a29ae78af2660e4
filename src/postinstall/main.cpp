// Restarts the planner and its two servers, so that newly installed versions take over.

#include "postinstall/PostInstallApp.h"

#include <cstdlib>

int main() {
    PostInstallApp().Run();
    // Returning would destroy static objects under the display's thread.
    std::exit(EXIT_SUCCESS);
}
