/*
 * Shows the administrator window twice: on its own with two programs marked as running, and inside
 * its application, where pressing OK brings up a box about the absent server.
 */
#include "Gallery.h"

#include "postinstall/PostInstallApp.h"
#include "postinstall/PostInstallView.h"
#include "postinstall/PostInstallWin.h"
#include "support/TestPaths.h"
#include "support/driver/DriverMenus.h"
#include "support/driver/RunningApplication.h"

#include <cstdlib>
#include <filesystem>

SCENE(administrator) {
    const auto window = driver::Show(new PostInstallWin);
    driver::Change(window.get(), [&] {
        window->View()->SetRunning(kCompanionSignature, true);
        window->View()->SetRunning(kQuarrySignature, true);
    });
    gallery::Save(window.get());
}

// Restarted from an installation that lacks the database server.
SCENE(administrator_questions) {
    const std::string folder = HomePath("programs");
    std::filesystem::create_directory(folder);
    // Set before the application is made, so it starts with the empty folder as its program
    // directory. The last argument replaces any earlier value.
    setenv("TIDEWATER_PROGRAM_DIR", folder.c_str(), 1);
    const driver::RunningApplication app([] { return std::make_unique<PostInstallApp>(); });
    BWindow* window = driver::WaitForWindow("Tidewater Administrator");
    gallery::SaveBox([&] { driver::Click(window, "ok_btn"); }, "no_server");
}
