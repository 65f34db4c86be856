#pragma once

#include <nlohmann/json.hpp>

namespace platform {

// The one JSON reader and writer (saved records, analytics lines, sim output); members keep the
// order they were written in.
using Json = nlohmann::ordered_json;

}  // namespace platform
