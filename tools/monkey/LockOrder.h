#pragma once

/// ThreadSanitizer does not know a `BLocker` for a lock, so the monkey watches those itself. True
/// once two have each been waited for while the other was held; both places are printed then.
bool LockOrderWasBroken();
