#pragma once

/// The thread that takes in other programs' messages. It never waits for a looper, so a sender is
/// not held up by a receiver that is busy.
namespace Listener {

/// Makes this process reachable from now on. Later calls only return the first one's result.
bool Start();

/// For a connection that a looper reads instead of the listener: from now on the listener looks
/// now and then whether it should take the connection back.
void MindLentConnections();

} // namespace Listener
