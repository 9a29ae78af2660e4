#pragma once

#include <string_view>

/// Turns the bytes of a file that was stored in an attribute or a resource into the file
/// `destination`. With `unzip` they are an archive, which is unpacked into the temporary folder,
/// from where its entry `name` is moved. An entry that lands on `destination` by itself is
/// delivered too. `failure` is printed when the bytes cannot be written.
[[nodiscard]] bool DeliverStoredFile(std::string_view bytes, const char* name,
                                     const char* destination, bool unzip, const char* failure);
