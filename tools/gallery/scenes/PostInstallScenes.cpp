#include "Gallery.h"

#include "postinstall/PostInstallView.h"
#include "postinstall/PostInstallWin.h"

SCENE(administrator) {
    const auto window = driver::Show(new PostInstallWin);
    driver::Change(window.get(), [&] {
        window->View()->SetRunning(kCompanionSignature, true);
        window->View()->SetRunning(kQuarrySignature, true);
    });
    gallery::Save(window.get());
}
