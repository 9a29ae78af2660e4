#pragma once

/// The thread that takes in other programs' messages. It never waits for a looper, so a sender is
/// not held up by a receiver that is busy.
namespace Listener {

/// Makes this process reachable from now on. Later calls only return the first one's result.
bool Start();

} // namespace Listener
