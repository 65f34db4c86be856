/*
 * Clamps a number its caller has already read and logs when that changed it; nothing is written
 * back here.
 */
#include "economy/SavedRange.h"

#include <algorithm>
#include <string>

#include "platform/core/Log.h"

int InSavedRange(std::string_view key, int value, int low, int high) {
    // low must not exceed high, as std::clamp requires. With a range of 1 to 5, a 9 becomes 5.
    const int kept = std::clamp(value, low, high);
    if (kept != value) {
        platform::Log::Warning(std::string(key) + " holds " + std::to_string(value) + ", outside " +
                               std::to_string(low) + " to " + std::to_string(high) +
                               ": it counts as " + std::to_string(kept));
    }
    return kept;
}
