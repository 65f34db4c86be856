#pragma once

#include <array>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace app {

// `forgeslice autoplay [--levels N] [--seed N] [--save FILE] [--report DIR] [--profile NAME]
// [--check] [--trace FILE]`: a bot plays the game in one launch of sim, watching its JSON lines and
// answering with script lines, and writes DIR/levels.csv and DIR/levels.json. Returns 0, 1 when a
// check did not hold or the play could not go on, 2 for a bad argument.
int RunAutoplay(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

// Every option autoplay reads, in the order of its usage line.
inline constexpr std::array<std::string_view, 7> kAutoplayOptionNames{
    "--levels", "--seed", "--save", "--report", "--profile", "--check", "--trace"};
inline constexpr const char* kAutoplayUsage =
    "usage: forgeslice autoplay [--levels N] [--seed N] [--save FILE] [--report DIR] "
    "[--profile skilled|casual|noforge|nometa] [--check] [--trace FILE]";

}  // namespace app
