/*
 * Parses strictly with std::from_chars, reporting failure as an empty optional.
 */
#include "economy/DecimalText.h"

#include <charconv>
#include <system_error>

std::optional<int64_t> ParseDecimal64(std::string_view text) {
    int64_t value = 0;
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    // The whole text must be used up: "12a" stops at the a and gives none, as do an empty text and
    // a number out of range.
    if (ec != std::errc() || ptr != end) return std::nullopt;
    return value;
}
