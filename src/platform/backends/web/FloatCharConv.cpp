/*
 * Writes float and double as text and reads them back, on top of snprintf, strtof and strtod. The
 * writers go through Format, which splits off the sign, has Shortest find the fewest digits that
 * read back, lays them out in both notations and copies one into the caller's range. The readers
 * go through Parse, which checks how the text starts, lets the C library read a terminated copy
 * and maps its end pointer back onto the caller's range. On failure, neither the caller's buffer
 * nor the caller's value is changed.
 */
#include "platform/backends/web/FloatCharConv.h"

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <string>
#include <system_error>

namespace {

// The shortest decimal significand that reads back to value (a finite, positive number):
// its digits and the power of ten of the first one.
struct Decimal {
    std::string digits;
    // 1234.5 has the digits "12345" and the exponent 3; 0.00125 has "125" and -3.
    int exponent = 0;
};

template <class T>
T ReadBack(const char* text) {
    // The text must be read in T's own precision: "1e-01" read as a double differs from 0.1f
    // widened to double, so a float would seem to need far more digits than it does.
    if constexpr (std::is_same_v<T, float>) {
        return std::strtof(text, nullptr);
    } else {
        return std::strtod(text, nullptr);
    }
}

template <class T>
Decimal Shortest(T value) {
    char text[64];
    // One more digit each round. max_digits10 (9 for float, 17 for double) is enough for an exact
    // round trip, so it bounds the loop.
    for (int precision = 1;; ++precision) {
        std::snprintf(text, sizeof text, "%.*e", precision - 1, static_cast<double>(value));
        if (ReadBack<T>(text) == value || precision >= std::numeric_limits<T>::max_digits10) break;
    }
    Decimal decimal;
    const char* e = std::strchr(text, 'e');
    for (const char* c = text; c < e; ++c) {
        if (*c != '.') decimal.digits += *c;
    }
    decimal.exponent = std::atoi(e + 1);
    while (decimal.digits.size() > 1 && decimal.digits.back() == '0')
        decimal.digits.pop_back();
    return decimal;
}

// Without a fraction the digits are the value's own, all of them (1e23 is 99999999999999991611392),
// as every standard library writes it.
template <class T>
std::string Fixed(T value, const Decimal& d) {
    const int count = static_cast<int>(d.digits.size());
    // No digit falls behind the point: 1200 has the digits "12" and exponent 3, and 3 >= 1.
    if (d.exponent >= count - 1) {
        // The largest double has 309 digits before the point, so the buffer holds any finite
        // value.
        char text[400];
        std::snprintf(text, sizeof text, "%.0f", static_cast<double>(value));
        return text;
    }
    // 0.00125 (digits "125", exponent -3) becomes "0." + "00" + "125"; 12.5 (exponent 1) is split
    // below into "12" and "5".
    if (d.exponent < 0)
        return "0." + std::string(static_cast<std::size_t>(-d.exponent - 1), '0') + d.digits;
    return d.digits.substr(0, static_cast<std::size_t>(d.exponent + 1)) + "." +
           d.digits.substr(static_cast<std::size_t>(d.exponent + 1));
}

std::string Scientific(const Decimal& d) {
    std::string text = d.digits.substr(0, 1);
    if (d.digits.size() > 1) text += "." + d.digits.substr(1);
    // The exponent has at least two digits; the longest, "e-324", still fits with its terminator.
    char exponent[8];
    std::snprintf(exponent, sizeof exponent, "e%c%02d", d.exponent < 0 ? '-' : '+',
                  std::abs(d.exponent));
    return text + exponent;
}

std::to_chars_result Copy(char* first, char* last, const std::string& text) {
    // No terminator is written: the returned pointer, one past the last character, is the only
    // mark of the end.
    if (last - first < static_cast<std::ptrdiff_t>(text.size()))
        return {last, std::errc::value_too_large};
    std::memcpy(first, text.data(), text.size());
    return {first + text.size(), std::errc()};
}

// format 0 is the plain call: fixed or scientific, whichever is shorter, fixed on a tie.
template <class T>
std::to_chars_result Format(char* first, char* last, T value, int format) {
    // signbit rather than a comparison with zero, so that negative zero keeps its sign and comes
    // out as "-0".
    std::string text = std::signbit(value) ? "-" : "";
    const T magnitude = std::fabs(value);
    if (std::isnan(value)) return Copy(first, last, text + "nan");
    if (std::isinf(value)) return Copy(first, last, text + "inf");
    // Zero is settled before Shortest, which expects a positive number.
    if (magnitude == 0) {
        return Copy(
            first, last,
            text + (format == static_cast<int>(std::chars_format::scientific) ? "0e+00" : "0"));
    }
    const Decimal d = Shortest(magnitude);
    const std::string fixed = Fixed(magnitude, d);
    const std::string scientific = Scientific(d);
    switch (format) {
        case static_cast<int>(std::chars_format::fixed):
            return Copy(first, last, text + fixed);
        case static_cast<int>(std::chars_format::scientific):
            return Copy(first, last, text + scientific);
        case static_cast<int>(std::chars_format::general): {
            const int digits = static_cast<int>(d.digits.size());
            const bool useFixed = d.exponent >= -4 && d.exponent < std::max(digits, 1);
            return Copy(first, last, text + (useFixed ? fixed : scientific));
        }
        default:
            // 1000 stays fixed (4 characters against 5 for "1e+03"), 10000 ties and stays fixed,
            // 100000 becomes "1e+05".
            return Copy(first, last,
                        text + (fixed.size() <= scientific.size() ? fixed : scientific));
    }
}

template <class T>
std::from_chars_result Parse(const char* first, const char* last, T& value) {
    // The standard's form: no leading space or '+', no hexadecimal prefix.
    const char* start = first + (first < last && *first == '-' ? 1 : 0);
    // strtod would itself skip spaces and accept a '+', so the first character after an optional
    // '-' is checked here. An empty range or a lone "-" ends here too; the letters let inf and nan
    // through.
    if (start == last || !(std::isdigit(static_cast<unsigned char>(*start)) || *start == '.' ||
                           *start == 'i' || *start == 'I' || *start == 'n' || *start == 'N'))
        return {first, std::errc::invalid_argument};
    // The caller's range need not end in a zero byte, which strtof and strtod rely on.
    std::string text(first, last);
    // "0x1F" is cut to "0": the result is zero and the returned pointer stands on the 'x'.
    if (start + 1 < last && start[0] == '0' && (start[1] == 'x' || start[1] == 'X'))
        text.resize(static_cast<std::size_t>(start + 1 - first));
    // The C library sets errno on a range error but does not clear it on success, so an old ERANGE
    // would be mistaken for a new one.
    errno = 0;
    char* end = nullptr;
    T read;
    if constexpr (std::is_same_v<T, float>) {
        read = std::strtof(text.c_str(), &end);
    } else {
        read = std::strtod(text.c_str(), &end);
    }
    // A text such as "." passes the first check and still holds no number.
    if (end == text.c_str()) return {first, std::errc::invalid_argument};
    const char* ptr = first + (end - text.c_str());
    // ERANGE may also come with a tiny subnormal result, which is kept; only a result that ran to
    // infinity or down to zero is refused. The pointer then still moves past the number.
    if (errno == ERANGE && (std::isinf(read) || read == 0))
        return {ptr, std::errc::result_out_of_range};
    value = read;
    return {ptr, std::errc()};
}

}  // namespace

namespace std {

to_chars_result to_chars(char* first, char* last, float value) {
    return Format(first, last, value, 0);
}
to_chars_result to_chars(char* first, char* last, double value) {
    return Format(first, last, value, 0);
}
to_chars_result to_chars(char* first, char* last, float value, chars_format format) {
    return Format(first, last, value, static_cast<int>(format));
}
to_chars_result to_chars(char* first, char* last, double value, chars_format format) {
    return Format(first, last, value, static_cast<int>(format));
}

from_chars_result from_chars(const char* first, const char* last, float& value, chars_format) {
    return Parse(first, last, value);
}
from_chars_result from_chars(const char* first, const char* last, double& value, chars_format) {
    return Parse(first, last, value);
}

}  // namespace std
