#pragma once

#include "platform/display/PrintSettings.h"

#include <functional>

/// The system's page and print dialogs.
namespace PrintDialogs {

enum class Kind { Page, Job };

/// Waits for the user. False, with the settings unchanged, when the dialog is cancelled.
bool Run(Kind kind, const std::string& jobName, PrintSettings& settings);

/// Fills in the next dialog in the user's place, and gives true for OK or false for Cancel.
/// Answers are used in the order they were queued.
using Answer = std::function<bool(PrintSettings&)>;
void QueueAnswer(Answer answer);

} // namespace PrintDialogs
