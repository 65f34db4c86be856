/*
 * Splits a command line into names and values and turns value texts into numbers. ReadOptions
 * checks names against the caller's list and leaves the values as text; the other readers check
 * one value and write their out parameters only on success.
 */
#include "app/Options.h"

#include <algorithm>

#include "app/Numbers.h"

namespace app {

namespace {

// Appended piece by piece: gcc 12 warns falsely (-Wrestrict) on "'" + std::string(...).
std::string Quoted(std::string_view text, std::string_view rest) {
    std::string message(1, '\'');
    message.append(text).append("' ").append(rest);
    return message;
}

// to_string gives six decimals: 86400 becomes "86400.000000", then "86400.", then "86400". The
// point stops the trimming before the number's own zeros.
std::string Number(double value) {
    std::string text = std::to_string(value);
    text.erase(text.find_last_not_of('0') + 1);
    if (text.back() == '.') text.pop_back();
    return text;
}

}  // namespace

OptionList ReadOptions(const std::vector<std::string>& args,
                       std::span<const std::string_view> known) {
    OptionList list;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& name = args[i];
        // Help ends the reading at once, so later arguments go unchecked, but an error before it
        // returns first.
        if (name == "--help" || name == "-h") {
            list.help = true;
            return list;
        }
        if (std::find(known.begin(), known.end(), name) == known.end()) {
            list.error = "unknown option '" + name + "'";
            return list;
        }
        if (i + 1 >= args.size()) {
            list.error = name + " needs a value";
            return list;
        }
        // The next argument is taken as it is, even if it looks like an option, and ++i keeps it
        // from being read as a name.
        list.options.push_back({name, args[++i]});
    }
    return list;
}

std::string ReadSeconds(std::string_view value, double maxSeconds, double& seconds) {
    const auto read = ParseNumber<double>(value);
    if (!read || *read < 0.0 || *read > maxSeconds)
        return Quoted(value, "is not a number of seconds from 0 to " + Number(maxSeconds));
    seconds = *read;
    return "";
}

std::string ReadBuildNumber(std::string_view value, int& build) {
    const auto read = ParseNumber<int>(value);
    if (!read || *read < 0) return Quoted(value, "is not a build number");
    build = *read;
    return "";
}

std::string ReadSize(std::string_view value, int minSide, int maxSide, int& width, int& height) {
    // Splits at the first 'x': "1x2x3" leaves "2x3", which is no whole number and is refused.
    const auto x = value.find('x');
    if (x == std::string_view::npos) return Quoted(value, "is not WIDTHxHEIGHT");
    const auto w = ParseNumber<int>(value.substr(0, x));
    const auto h = ParseNumber<int>(value.substr(x + 1));
    if (!w || !h) return Quoted(value, "is not WIDTHxHEIGHT");
    if (*w < minSide || *h < minSide || *w > maxSide || *h > maxSide) {
        return "each side must be " + std::to_string(minSide) + " to " + std::to_string(maxSide) +
               " pixels";
    }
    width = *w;
    height = *h;
    return "";
}

}  // namespace app
