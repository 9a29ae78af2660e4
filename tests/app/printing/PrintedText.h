#pragma once

#include "support/planner/Printout.h"

#include <gtest/gtest.h>

#include <regex>

using Texts = std::vector<std::string>;
using Item = PageContentItem;

constexpr float kQuarterWidth = 3.6875f;
constexpr float kQuarterHeight = 4.9375f;

/// Every match in reading order, with runs of blanks made one.
inline Texts Matches(const std::string& text, const char* pattern) {
    const std::string squeezed = std::regex_replace(text, std::regex(" +"), " ");
    const std::regex expression(pattern);
    return {std::sregex_token_iterator(squeezed.begin(), squeezed.end(), expression), {}};
}

inline Texts Matches(const Texts& sheets, const char* pattern) {
    std::string all;
    for (const std::string& sheet : sheets)
        all += sheet;
    return Matches(all, pattern);
}

/// "Name101", "Name102" and so on, which sort as they count.
inline Texts Numbered(const std::string& stem, int from, int to, int step = 1) {
    Texts texts;
    for (int number = from; number <= to; number += step)
        texts.push_back(stem + std::to_string(100 + number));
    return texts;
}
