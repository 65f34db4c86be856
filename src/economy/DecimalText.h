#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

// The 64-bit integer a saved text holds: an optional minus sign and decimal digits, nothing else,
// within range; none otherwise.
std::optional<int64_t> ParseDecimal64(std::string_view text);
