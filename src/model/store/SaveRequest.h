#pragma once

#include "platform/support/Types.h"

#include <vector>

/// Asks the store to save these records of one master list in one transaction. It takes no lock.
void RequestSave(uint32 kind, const std::vector<uint32>& uids);
