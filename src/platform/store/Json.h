#pragma once

#include <nlohmann/json.hpp>

namespace platform {

// The JSON reader and writer for saved records; members keep the order they were written in.
using Json = nlohmann::ordered_json;

}  // namespace platform
