#pragma once

#include <functional>
#include <string>
#include <vector>

class BView;
class BWindow;

/// Plain text that tells what a window shows: its title and frame, then each view, parents first,
/// with its class, name, frame, state and text, the menus that it holds with all their items, and
/// what the view itself draws (texts with their baselines and fonts, shapes with their places and
/// colours). Two windows that look alike to a user give the same text, whatever the anti-aliasing
/// of the machine, so a test may compare it with one kept beside it. Hidden views are named, but
/// what lies inside them is not.
namespace driver {

std::string Describe(BWindow* window);

/// The views of these names tell of the machine that the program runs on (its name, processors,
/// kernel): their texts are described only as far as " : ", and their drawing not at all.
void DescribeAsMachineFacts(std::vector<std::string> names);

/// Adds ` key "value"` to the line of each view for which `value` gives a text, for what only a
/// higher library knows of a view, such as its tip.
void AddViewNote(const char* key, std::function<std::string(BView&)> value);

} // namespace driver
