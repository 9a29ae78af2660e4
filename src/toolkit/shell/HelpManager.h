#pragma once

#include "foundation/text/LibResult.h"
#include "toolkit/shell/WindowHandle.h"

class BMessage;
class HelpWindow;

/// Answers requests for context help with the one help window, in the application's thread.
class HelpManager {
public:
    virtual ~HelpManager() = default;

    /// What follows the signature's last slash, with ".help", is the name of the help file.
    void SetSignature(const char* signature);
    /// Takes a `MSG_HELP`.
    void MessageReceived(BMessage* message);
    /// Stores a help file among the program's resources. It is found again only if it has the
    /// help file's name.
    [[nodiscard]] static LibResult AddHelpFile(const char* path);
    void CloseWindow();

private:
    HelpWindow* MakeWindow() const;

    LibString m_signatureLeaf;
    WindowHandle<HelpWindow> m_window;
};
