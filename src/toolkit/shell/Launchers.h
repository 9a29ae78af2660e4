#pragma once

// Hand an address to another program. None of these waits for it or reports a failure, and no
// shell takes part. `subject` and `body` may be null; `signature` is the mail program's.

void WebLinkTo(const char* address);

/// Passes each option and its quoted text as one argument.
void EmailTo(const char* recipient, const char* subject, const char* body, const char* signature);

/// Passes the subject and the body unchanged, each as an argument of its own.
void EmailToCommand(const char* recipient, const char* subject, const char* body,
                    const char* signature);
