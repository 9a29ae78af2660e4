#include "platform/app/remote/Registration.h"
#include "platform/storage/InstalledPrograms.h"
#include "support/TestPaths.h"

#include <gtest/gtest.h>
#include <string>

namespace {

constexpr char kSignature[] = "application/x-vnd.Test-Registered";

// A program that ended without a word leaves its registration behind, which the next one of the
// same signature writes over: whatever the length of what was there, only the new one is read.
TEST(Registration, TakesOverWhatAnEarlierProgramLeftWhole) {
    const std::string running = InstalledPrograms::Running().Path();
    const std::string current = std::to_string(current_team()) + "\n" + kSignature + "\n" + running;
    for (const std::string& left : {std::string("1\n") + kSignature + "\n" + running + "-old/x",
                                    std::string(current.size(), 'x'), std::string("9\n")}) {
        WriteFile(Registration::PathOf(kSignature), left);
        std::unique_ptr<Registration> registration;
        ASSERT_EQ(Registration::Claim(kSignature, &registration), B_OK);
        EXPECT_EQ(ReadFile(Registration::PathOf(kSignature)), current) << left;
        const std::optional<app_info> found = Registration::Find(kSignature);
        ASSERT_TRUE(found) << left;
        EXPECT_EQ(found->team, current_team());
        EXPECT_STREQ(found->ref.Path(), running.c_str());
        EXPECT_EQ(found->signature, kSignature);
    }
}

} // namespace
