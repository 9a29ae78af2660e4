#pragma once

#include "platform/app/BApplication.h"
#include "toolkit/shell/HelpManager.h"
#include "toolkit/shell/LibTipManager.h"

/// An application with context help and tool tips. A subclass passes on the messages it doesn't
/// handle, and its pulses.
class LibInterfaceApp : public BApplication {
public:
    explicit LibInterfaceApp(const char* signature);

    void MessageReceived(BMessage* message) override;
    void Pulse() override;
    /// "-help FILE" stores the help file among the resources and ends the process.
    void ArgvReceived(int32 argc, char** argv) override;

    LibTipManager& TipManager() { return m_tipManager; }

private:
    HelpManager m_helpManager;
    LibTipManager m_tipManager;
};
