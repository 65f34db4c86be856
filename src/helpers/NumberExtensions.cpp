/*
 * Turns numbers into short display texts. The ToUnitString overloads pick a unit with UnitOf,
 * divide by its threshold and let FormatMagnitude round the quotient to one decimal; the signed
 * integer ones then pass it through Trimmed. FormatMagnitude discards the sign, so callers that
 * can hand it a negative value put the minus back themselves.
 */
#include "helpers/NumberExtensions.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <string_view>

#include "platform/core/Locale.h"

namespace Wexa::Helpers {

namespace {

struct Unit {
    double threshold;
    const char* suffix;
};

// UnitOf casts thresholds to the value's type, so the 32-bit overloads use this table: 1e9 fits
// int32_t, 1e12 would not.
constexpr std::array<Unit, 3> kShortUnits{{{1e9, "B"}, {1e6, "M"}, {1e3, "K"}}};
constexpr std::array<Unit, 6> kSignedUnits{
    {{1e18, "S"}, {1e15, "Q"}, {1e12, "T"}, {1e9, "B"}, {1e6, "M"}, {1e3, "K"}}};
constexpr std::array<Unit, 6> kUnsignedUnits{
    {{1e18, "B"}, {1e15, "A"}, {1e12, "T"}, {1e9, "B"}, {1e6, "M"}, {1e3, "K"}}};

// The largest unit the value reaches, or null below the smallest.
template <class V, std::size_t N>
const Unit* UnitOf(V value, const std::array<Unit, N>& units) {
    // Tables must run from largest to smallest, because the first threshold reached wins. Negative
    // values reach none.
    for (const Unit& unit : units) {
        if (value >= static_cast<V>(unit.threshold)) return &unit;
    }
    return nullptr;
}

// Adds one to the last digit of a text of decimal digits, carrying to the left.
void Increment(std::string& digits) {
    for (auto it = digits.rbegin(); it != digits.rend(); ++it) {
        if (*it != '9') {
            ++*it;
            return;
        }
        *it = '0';
    }
    // Every digit was a 9 and is now 0, so the number grows by one place: "99" becomes "100".
    digits.insert(digits.begin(), '1');
}

// |value| with `decimals` (0 or 1) decimals, rounded half away from zero on the value's shortest
// decimal form, with the player's decimal separator.
template <class F>
std::string FormatMagnitude(F value, int decimals) {
    // 400 characters hold any finite double in fixed notation, so the conversion's error code is
    // not checked.
    std::array<char, 400> buffer{};
    // Rounding works on the shortest text, not the binary value: 0.15 is stored slightly below
    // 0.15 yet gives 0.2.
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(),
                                      std::fabs(value), std::chars_format::fixed);
    const std::string_view text(buffer.data(),
                                static_cast<std::size_t>(result.ptr - buffer.data()));
    const std::size_t point = text.find('.');
    std::string digits(text.substr(0, point));
    const std::string_view fraction =
        point == std::string_view::npos ? std::string_view() : text.substr(point + 1);
    const auto fractionDigit = [&](std::size_t i) {
        // Missing decimals count as 0, which covers whole numbers written without a point.
        return i < fraction.size() ? fraction[i] : '0';
    };

    // The tenth joins the whole digits without a point so that a carry can cross between them:
    // 9.96 gives "99", the dropped 6 makes it "100", and the result is "10.0".
    if (decimals > 0) digits += fractionDigit(0);
    if (fractionDigit(static_cast<std::size_t>(decimals)) >= '5') Increment(digits);
    if (decimals == 0) return digits;
    const std::string whole = digits.substr(0, digits.size() - 1);
    return whole + platform::Locale::DecimalSeparator() + digits.back();
}

// The signed overloads drop a zero tenth and any separator left behind.
std::string Trimmed(std::string text) {
    // Expects a text with a decimal part: the separator stops this loop, so "10.0" ends as "10",
    // whereas a bare "10" would lose its zero.
    while (!text.empty() && text.back() == '0')
        text.pop_back();
    while (!text.empty() && text.back() == '.')
        text.pop_back();
    while (!text.empty() && text.back() == ',')
        text.pop_back();
    return text;
}

}  // namespace

std::string NumberExtensions::ToUnitString(float o) {
    // NaN and infinity are answered first because FormatMagnitude works on decimal digits.
    if (std::isnan(o)) return "NaN";
    if (std::isinf(o)) return o > 0 ? "Infinity" : "-Infinity";
    if (const Unit* unit = UnitOf(o, kShortUnits)) {
        const float quotient = std::trunc(o) / static_cast<float>(unit->threshold);
        return FormatMagnitude(quotient, 1) + unit->suffix;
    }
    std::string whole = FormatMagnitude(o, 0);
    // The sign is dropped when the value rounds to zero: -0.4 gives "0", while -0.5 gives "-1".
    return o < 0 && whole != "0" ? "-" + whole : whole;
}

std::string NumberExtensions::ToUnitString(int32_t o) {
    if (const Unit* unit = UnitOf(o, kShortUnits)) {
        const float quotient = static_cast<float>(o) / static_cast<float>(unit->threshold);
        // 2000 becomes "2.0", then "2", then "2K".
        return Trimmed(FormatMagnitude(quotient, 1)) + unit->suffix;
    }
    return std::to_string(o);
}

std::string NumberExtensions::ToUnitString(uint32_t o) {
    if (const Unit* unit = UnitOf(o, kShortUnits))
        return FormatMagnitude(static_cast<double>(o) / unit->threshold, 1) + unit->suffix;
    return std::to_string(o);
}

std::string NumberExtensions::ToUnitString(int64_t o) {
    if (const Unit* unit = UnitOf(o, kSignedUnits)) {
        const double quotient = static_cast<double>(o) / unit->threshold;
        return Trimmed(FormatMagnitude(quotient, 1)) + unit->suffix;
    }
    return std::to_string(o);
}

std::string NumberExtensions::ToUnitString(uint64_t o) {
    if (const Unit* unit = UnitOf(o, kUnsignedUnits))
        return FormatMagnitude(static_cast<double>(o) / unit->threshold, 1) + unit->suffix;
    return std::to_string(o);
}

std::string NumberExtensions::ToOneDecimalString(float o) {
    if (std::isnan(o)) return "NaN";
    if (std::isinf(o)) return o > 0 ? "Infinity" : "-Infinity";
    const std::string magnitude = FormatMagnitude(o, 1);
    // Checks the rounded text rather than o, so -0.04 gives "0.0" and -0.05 gives "-0.1".
    const bool zero = magnitude.find_first_not_of("0.,") == std::string::npos;
    return o < 0 && !zero ? "-" + magnitude : magnitude;
}

}  // namespace Wexa::Helpers
