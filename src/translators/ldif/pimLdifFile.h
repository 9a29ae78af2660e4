#pragma once

#include "foundation/text/LibString.h"

/// Reads the lines of an LDIF file, unfolded and decoded.
class pimLdifFile {
public:
    virtual ~pimLdifFile() = default;

    bool Open(const char* path);
    void Close();

    /// Splits the next line at its first colon; without one it is both name and value. The value
    /// is UTF-8, and empty where the line only points at one elsewhere. False at the end.
    bool GetNextField(LibString& name, LibString& value);

private:
    std::string TakeUnfoldedLine();

    std::string m_bytes;
    size_t m_position = 0;
};
