#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Json.h"

namespace autoplay {

struct Point {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
};

// One entry of sim's `objects` line: what a player sees of an object.
struct SeenObject {
    std::string path;
    Point position;
    std::optional<bool> interactable;
    std::optional<std::string> text;
    std::optional<int> grade;
    std::optional<float> hp;

    // The last part of the path.
    std::string_view Name() const;
    // Whether the path is `parent` followed by more.
    bool Under(std::string_view parent) const;
};

using Seen = std::vector<SeenObject>;

Seen ReadObjects(const platform::Json& line);
// The first entry of that name (or whose path ends in "/" + name), or none.
const SeenObject* Find(const Seen& seen, std::string_view name);
// A number shown as plain digits, or none (a shortened "1.2K" is no plain number).
std::optional<long long> Number(const std::optional<std::string>& text);
// What a counter shows, at least: from 1,000 on it shortens its number, so "1.9K" is 1,900 or
// more (and "2.5M" 2,500,000 or more).
std::optional<long long> Amount(const std::optional<std::string>& text);

}  // namespace autoplay
