#pragma once

#include <cstdint>
#include <string>

namespace Wexa::Helpers {

// Short number texts with unit suffixes: 1500 → "1.5K". Values below 1,000 are shown whole. The
// decimal separator is the player's (platform::Locale); a tenth halfway between two is rounded
// away from zero.
class NumberExtensions {
  public:
    NumberExtensions() = delete;

    // K, M, B; the ".0" is shown ("2.0K").
    static std::string ToUnitString(float o);
    // K, M, B; a zero tenth is dropped ("2K").
    static std::string ToUnitString(int32_t o);
    // K, M, B; the ".0" is shown.
    static std::string ToUnitString(uint32_t o);
    // K, M, B, T, Q, S; a zero tenth is dropped.
    static std::string ToUnitString(int64_t o);
    // K, M, B, T, A, B; the ".0" is shown.
    static std::string ToUnitString(uint64_t o);
    // One decimal and no unit, as the format "{0:F1}": 54.0, -0.5, 1234.6.
    static std::string ToOneDecimalString(float o);
};

}  // namespace Wexa::Helpers
