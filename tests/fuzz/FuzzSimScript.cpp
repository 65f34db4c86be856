// Any command line and any input script given to sim: parsing never fails loudly, a bad
// argument or line is reported with its line, and what is accepted lies within the stated ranges.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <sstream>
#include <string>
#include <vector>

#include "app/InputScript.h"
#include "app/SimOptions.h"
#include "app/StoreLines.h"

namespace {

void Require(bool condition) {
    if (!condition) std::abort();
}

// The first line holds the arguments, split at spaces; the rest is the script.
std::vector<std::string> Arguments(const std::string& line) {
    std::vector<std::string> args;
    std::string arg;
    for (const char c : line) {
        if (c == ' ') {
            args.push_back(arg);
            arg.clear();
        } else {
            arg += c;
        }
    }
    if (!line.empty()) args.push_back(arg);
    return args;
}

void CheckOptions(const std::vector<std::string>& args) {
    const app::SimOptionsResult result = app::ParseSimOptions(args);
    if (!result.error.empty() || result.help) return;
    const app::SimOptions& o = result.options;
    Require(std::isfinite(o.seconds) && o.seconds >= 0.0 && o.seconds <= 86400.0);
    Require(o.screenWidth > 0 && o.screenHeight > 0);
    Require(o.scene >= 0);
}

bool SameValue(const platform::StoreValue& a, const platform::StoreValue& b) {
    const auto* f = std::get_if<float>(&a);
    const auto* g = std::get_if<float>(&b);
    if (!f || !g) return a == b;
    if (std::isnan(*f)) return std::isnan(*g);
    return std::memcmp(f, g, sizeof *f) == 0;
}

// A store line written for every value read comes back as the same key and value.
void CheckStore(const platform::StoreValues& store) {
    for (const auto& [key, value] : store) {
        std::string readKey;
        platform::StoreValue readValue;
        Require(app::ReadStoreLine(app::StoreLine(key, value), readKey, readValue).empty());
        Require(readKey == key && SameValue(readValue, value));
    }
}

void CheckScript(const std::string& text, int width, int height) {
    std::istringstream in(text);
    const app::ParsedScript script = app::ParseInputScript(in, width, height);
    int lines = 1;
    for (const char c : text)
        lines += c == '\n';
    for (const app::ScriptError& e : script.errors)
        Require(e.line >= 1 && e.line <= lines && !e.message.empty());
    CheckStore(script.store);
    if (!script.errors.empty()) return;
    double previous = 0.0;
    for (const app::ScriptCommand& c : script.commands) {
        Require(c.line >= 1 && c.line <= lines);
        Require(std::isfinite(c.at) && c.at >= previous);
        previous = c.at;
        Require(std::isfinite(c.amount));
        for (const float p : c.point)
            Require(std::isfinite(p));
        const bool pixels = c.verb == app::Verb::Down || c.verb == app::Verb::Move ||
                            c.verb == app::Verb::Up || c.verb == app::Verb::Tap;
        if (pixels) {
            Require(c.point[0] >= 0.0f && c.point[0] <= static_cast<float>(width));
            Require(c.point[1] >= 0.0f && c.point[1] <= static_cast<float>(height));
        }
    }
    // The same text parses the same way every time.
    std::istringstream again(text);
    Require(app::ParseInputScript(again, width, height).commands.size() == script.commands.size());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string input(reinterpret_cast<const char*>(data), size);
    const std::size_t newline = input.find('\n');
    const std::string first = input.substr(0, newline);
    const std::string rest = newline == std::string::npos ? "" : input.substr(newline + 1);
    CheckOptions(Arguments(first));
    CheckScript(rest, 1080, 1920);
    CheckScript(input, 64, 64);
    return 0;
}
