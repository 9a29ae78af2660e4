#pragma once

#include "foundation/text/LibResult.h"

#include <string_view>

/// Turns the bytes of a file that was stored in an attribute or a resource into the file
/// `destination`. With `unzip` they are an archive, which is unpacked into the temporary folder,
/// from where its entry `name` is moved. An entry that lands on `destination` by itself is
/// delivered too. `failure` is the reason given when the bytes cannot be written.
[[nodiscard]] LibResult DeliverStoredFile(std::string_view bytes, const char* name,
                                          const char* destination, bool unzip, const char* failure);
