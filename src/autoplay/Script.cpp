/*
 * Collects timed command lines as text until Take hands them over; the last frame used survives
 * Take, so order holds across answers too.
 */
#include "autoplay/Script.h"

#include <algorithm>
#include <utility>

namespace autoplay {

// Frame 31 is 1033 ms and becomes "1.033"; the zeros keep 33 ms from reading as "0.33". Frames
// must not be negative.
std::string Script::TimeOf(int64_t frame) {
    const int64_t ms = frame * 1000 / 30;
    std::string millis = std::to_string(ms % 1000);
    return std::to_string(ms / 1000) + "." + std::string(3 - millis.size(), '0') + millis;
}

void Script::At(int64_t frame, std::string_view command) {
    // Lines keep their order: a command never goes before the one above it.
    last_ = std::max(last_, frame);
    text_ += TimeOf(last_);
    text_ += ' ';
    text_ += command;
    text_ += '\n';
}

void Script::Look(int64_t frame, std::string_view names) {
    At(frame, names == "dump" ? std::string("dump")
              : names.empty() ? std::string("objects")
                              : "objects " + std::string(names));
    looked_ = true;
}

std::string Script::Take() {
    looked_ = false;
    return std::exchange(text_, {});
}

}  // namespace autoplay
