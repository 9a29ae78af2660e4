#pragma once

#include "platform/app/BMessage.h"
#include "support/TestPaths.h"

#include <gtest/gtest.h>

#include <string>

/// Checks a stored shape against a file that earlier versions wrote, kept in the repository:
/// `written` is what archiving the shape gives now, and `readBack` reads the file's message and
/// gives what archiving the result gives. Both must be the file's bytes.
template <typename ReadBack>
void ExpectStoredBytes(const std::string& relative, const std::string& written, ReadBack readBack) {
    const std::string stored = ReadFile(SourcePath(relative));
    ASSERT_FALSE(stored.empty()) << relative;
    EXPECT_EQ(written, stored) << relative;
    BMessage archive;
    ASSERT_EQ(archive.Unflatten(stored.data(), std::ssize(stored)), B_OK) << relative;
    EXPECT_EQ(readBack(archive), stored) << relative;
}
