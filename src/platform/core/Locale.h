#pragma once

#include <string>

namespace platform {

// The one thing the player's locale changes: the decimal separator of numbers shown on screen.
// Everything else (logs, saves, sim) is written the same way everywhere. "." until set; each
// engine has its own (and without an engine it is ".").
class Locale {
  public:
    static const std::string& DecimalSeparator();
    static void SetDecimalSeparator(std::string separator);
    // Takes the separator of the user's environment (LC_ALL, LC_NUMERIC, LANG); the C library
    // itself stays in the "C" locale.
    static void UseUserDecimalSeparator();
};

}  // namespace platform
