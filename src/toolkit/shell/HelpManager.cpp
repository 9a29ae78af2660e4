#include "toolkit/shell/HelpManager.h"

#include "foundation/files/LibAppResource.h"
#include "foundation/files/LibFile.h"
#include "toolkit/shell/HelpWindow.h"
#include "toolkit/shell/ShellCommands.h"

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

LibResult HelpManager::AddHelpFile(const char* path) {
    if (!LibExists(path))
        return LibResult::Failure("%s does not exist", path);
    constexpr int kBestCompression = 9;
    const LibResult added =
        LibAppResource(B_READ_WRITE)
            .AddEntry(path, HelpWindow::kResourceId, "qf:help", kBestCompression);
    if (!added)
        return LibResult::Failure("%s\n%s failed to add to application", added.Reason().String(),
                                  path);
    return {};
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
