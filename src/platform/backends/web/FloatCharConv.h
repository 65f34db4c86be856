#pragma once

// The floating-point std::to_chars and std::from_chars of C++17, which the browser build's libc++
// declares for no type: the build includes this header first in every file. Results are the
// standard's: the shortest form that reads back to the same value, in the C locale.
#include <charconv>

namespace std {

to_chars_result to_chars(char* first, char* last, float value);
to_chars_result to_chars(char* first, char* last, double value);
to_chars_result to_chars(char* first, char* last, float value, chars_format format);
to_chars_result to_chars(char* first, char* last, double value, chars_format format);

from_chars_result from_chars(const char* first, const char* last, float& value,
                             chars_format format = chars_format::general);
from_chars_result from_chars(const char* first, const char* last, double& value,
                             chars_format format = chars_format::general);

}  // namespace std
