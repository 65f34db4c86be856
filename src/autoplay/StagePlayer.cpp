#include "autoplay/StagePlayer.h"

namespace autoplay {

int Table::Roll(int n) {
    // A 64-bit linear congruential step, its high bits as the roll.
    seed = seed * 6364136223846793005ULL + 1442695040888963407ULL;
    return static_cast<int>((seed >> 33) % static_cast<uint64_t>(n));
}

float Table::Roll(float from, float to) {
    return from + (to - from) * static_cast<float>(Roll(1 << 20)) / static_cast<float>(1 << 20);
}

void StagePlayer::FirstTap(int64_t frame, const Seen& seen, bool run, Script& script) {
    if (Find(seen, "HomePanel")) {
        script.At(frame, "press PlayButton");
    } else if (run) {
        script.At(frame, "press TapToStart");
    }
}

}  // namespace autoplay
