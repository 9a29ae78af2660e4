#include "toolkit/shell/HelpManager.h"

#include "foundation/files/LibAppResource.h"
#include "foundation/files/LibFile.h"
#include "toolkit/shell/HelpWindow.h"
#include "toolkit/shell/ShellCommands.h"

#include <cstdio>

namespace {

LibString InterfacePath(const BMessage& request) {
    LibString path = request.FindString("window");
    for (int32 index = 0; const char* view = request.FindString("view", index); ++index) {
        path += '/';
        path += view;
    }
    return path;
}

} // namespace

void HelpManager::SetSignature(const char* signature) {
    m_signatureLeaf = signature;
    m_signatureLeaf.FromLast('/', 1);
}

void HelpManager::MessageReceived(BMessage* message) {
    if (message->what != MSG_HELP)
        return;
    m_window.UseOrMake([this] { return MakeWindow(); },
                       [message](HelpWindow& window) {
                           window.HelpForInterface(InterfacePath(*message));
                           if (window.IsHidden())
                               window.Pop();
                       });
}

bool HelpManager::AddHelpFile(const char* path) {
    if (!LibExists(path)) {
        fprintf(stderr, "%s does not exist\n", path);
        return false;
    }
    constexpr int kBestCompression = 9;
    const bool added = LibAppResource(B_READ_WRITE)
                           .AddEntry(path, HelpWindow::kResourceId, "qf:help", kBestCompression);
    fprintf(stderr, added ? "%s added to application\n" : "%s failed to add to application\n",
            path);
    return added;
}

void HelpManager::CloseWindow() {
    m_window.Use([](HelpWindow& window) { window.Quit(); });
    m_window.Forget();
}

HelpWindow* HelpManager::MakeWindow() const {
    auto* window = new HelpWindow(m_signatureLeaf);
    window->SetPosition(LibWindow::kMiddleRight);
    return window;
}
