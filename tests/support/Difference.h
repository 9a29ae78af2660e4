#pragma once

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

/// The lines that differ between two texts, as "-" for what only `expected` has and "+" for what
/// only `actual` has, each after its line number in `expected`. At most `most` lines are shown.
/// Empty when the two are the same.
inline std::string LineDifference(const std::string& expected, const std::string& actual,
                                  size_t most = 40) {
    if (expected == actual)
        return {};
    const auto split = [](const std::string& text) {
        std::vector<std::string> lines;
        std::istringstream in(text);
        for (std::string line; std::getline(in, line);)
            lines.push_back(line);
        return lines;
    };
    const std::vector<std::string> was = split(expected);
    const std::vector<std::string> is = split(actual);
    // The length of the longest common run of lines from each pair of places onwards.
    std::vector<std::vector<size_t>> common(was.size() + 1, std::vector<size_t>(is.size() + 1));
    for (size_t i = was.size(); i-- > 0;) {
        for (size_t j = is.size(); j-- > 0;)
            common[i][j] = was[i] == is[j] ? common[i + 1][j + 1] + 1
                                           : std::max(common[i + 1][j], common[i][j + 1]);
    }
    std::string difference;
    size_t shown = 0;
    const auto show = [&](char sign, size_t line, const std::string& text) {
        if (shown++ < most)
            difference += std::to_string(line + 1) + " " + sign + text + "\n";
    };
    size_t i = 0;
    size_t j = 0;
    while (i < was.size() || j < is.size()) {
        if (i < was.size() && j < is.size() && was[i] == is[j]) {
            ++i;
            ++j;
        } else if (j < is.size() && (i == was.size() || common[i][j + 1] >= common[i + 1][j])) {
            show('+', i, is[j]);
            ++j;
        } else {
            show('-', i, was[i]);
            ++i;
        }
    }
    if (shown > most)
        difference += "and " + std::to_string(shown - most) + " lines more\n";
    if (difference.empty())
        difference = "only the line endings differ\n";
    return difference;
}
