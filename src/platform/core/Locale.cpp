/*
 * Keeps the separator in the current engine and can take it from the user's environment.
 */
#include "platform/core/Locale.h"

#include <clocale>

#include "platform/core/Engine.h"

namespace platform {

const std::string& Locale::DecimalSeparator() {
    static const std::string point = ".";
    return Engine::HasCurrent() ? Engine::Current().DecimalSeparator() : point;
}

void Locale::SetDecimalSeparator(std::string separator) {
    Engine::Current().SetDecimalSeparator(separator.empty() ? "." : std::move(separator));
}

void Locale::UseUserDecimalSeparator() {
    // If setlocale fails, the separator stays as it was. It is copied before the next call changes
    // what localeconv() returns.
    if (std::setlocale(LC_NUMERIC, "")) SetDecimalSeparator(std::localeconv()->decimal_point);
    std::setlocale(LC_NUMERIC, "C");
}

}  // namespace platform
