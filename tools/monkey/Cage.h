#pragma once

/// From now on the kernel lets this process and its children write only inside the private home,
/// and start only the project's own programs and the file tools that they use. Call it before any
/// thread starts. False when the kernel cannot do that.
[[nodiscard]] bool EnterCage();
