/*
 * Replays every folder of fuzz/seeds as a gtest case of its own, with no fuzzing engine. The
 * folder's name selects the target; its files run first, in order of name, and then sixty mutants
 * made from them. One target object takes all the inputs of a case, so any state it keeps carries
 * over from one to the next.
 */
#include "fuzz/FuzzTarget.h"
#include "support/TestPaths.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <random>
#include <set>

namespace {

constexpr int kMutants = 60;
constexpr const char* kOddTexts[] = {"\n", "0", "-1", "2147483647", "-2147483648", "nan", "\xff"};

// The set sorts the names, since directory_iterator promises no order and the mutants depend on
// the position of each seed.
std::vector<std::string> NamesIn(const std::string& folder) {
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(SourcePath(folder)))
        names.insert(entry.path().filename());
    return {names.begin(), names.end()};
}

std::string Mutant(const std::vector<std::string>& seeds, std::mt19937& random) {
    constexpr size_t kLongestPiece = 24;
    std::string text = seeds[random() % seeds.size()];
    // Makes one to four changes, but stops once an erasure has emptied the text, as its size is
    // the divisor below.
    for (size_t changes = 1 + random() % 4; changes > 0 && !text.empty(); --changes) {
        const size_t at = random() % text.size();
        const size_t length = random() % kLongestPiece;
        const std::string& other = seeds[random() % seeds.size()];
        switch (random() % 4) {
        case 0:
            text[at] = static_cast<char>(random());
            break;
        case 1:
            text.erase(at, length);
            break;
        case 2:
            text.insert(at, other, random() % (other.size() + 1), length);
            break;
        default:
            text.insert(at, kOddTexts[random() % std::size(kOddTexts)]);
        }
    }
    return text;
}

class Fuzz : public testing::TestWithParam<std::string> {};

TEST_P(Fuzz, SurvivesItsSeedsAndTheirMutants) {
    const std::unique_ptr<FuzzTarget> target = FuzzTarget::Make(GetParam());
    ASSERT_TRUE(target);
    const auto run = [&](const std::string& input) {
        // Written before the run, so that an input that ends the process is still on disk.
        WriteFile(BuildPath("fuzz/last-input/" + GetParam()), input);
        target->Run(input);
    };

    const std::string folder = "fuzz/seeds/" + GetParam() + "/";
    std::vector<std::string> seeds;
    for (const std::string& name : NamesIn(folder))
        run(seeds.emplace_back(ReadFile(SourcePath(folder + name))));
    // Default-seeded, so each run makes the same mutants.
    std::mt19937 random;
    for (int count = 0; count < kMutants; ++count)
        run(Mutant(seeds, random));
}

INSTANTIATE_TEST_SUITE_P(, Fuzz, testing::ValuesIn(NamesIn("fuzz/seeds")),
                         [](const auto& target) { return target.param; });

} // namespace
