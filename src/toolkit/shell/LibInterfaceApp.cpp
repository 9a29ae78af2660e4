#include "toolkit/shell/LibInterfaceApp.h"

#include "platform/app/BMessage.h"
#include "toolkit/shell/ShellCommands.h"

#include <cstdio>
#include <cstdlib>

LibInterfaceApp::LibInterfaceApp(const char* signature) : BApplication(signature) {
    m_helpManager.SetSignature(signature);
}

void LibInterfaceApp::MessageReceived(BMessage* message) {
    switch (message->what) {
    case MSG_SHOW_TIP:
        return m_tipManager.MessageReceived(message);
    case MSG_TOGGLE_TIPS:
        return m_tipManager.ToggleTips();
    case MSG_HELP:
        return m_helpManager.MessageReceived(message);
    default:
        return BApplication::MessageReceived(message);
    }
}

void LibInterfaceApp::Pulse() {
    m_tipManager.PostPending();
}

void LibInterfaceApp::ArgvReceived(int32 argc, char** argv) {
    if (argc < 2 || std::string_view(argv[1]) != "-help")
        return;
    if (argc != 3) {
        fputs("Help file requred\n", stderr);
        return;
    }
    const LibResult added = HelpManager::AddHelpFile(argv[2]);
    if (added)
        fprintf(stderr, "%s added to application\n", argv[2]);
    else
        fprintf(stderr, "%s\n", added.Reason().String());
    // Other threads are running by now, so static objects must not be destroyed.
    std::_Exit(added ? EXIT_SUCCESS : EXIT_FAILURE);
}
