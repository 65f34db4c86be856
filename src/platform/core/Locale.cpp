#include "platform/core/Locale.h"

#include <clocale>

namespace platform {

namespace {
std::string& Separator() {
    static std::string separator = ".";
    return separator;
}
}  // namespace

const std::string& Locale::DecimalSeparator() {
    return Separator();
}

void Locale::SetDecimalSeparator(std::string separator) {
    Separator() = separator.empty() ? "." : std::move(separator);
}

void Locale::UseUserDecimalSeparator() {
    if (std::setlocale(LC_NUMERIC, "")) SetDecimalSeparator(std::localeconv()->decimal_point);
    std::setlocale(LC_NUMERIC, "C");
}

}  // namespace platform
