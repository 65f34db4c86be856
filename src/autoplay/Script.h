#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace autoplay {

// The lines a player writes to sim: each command on a frame (frame n ends at n / 30 s), the
// answer ending with a look, after which the game waits for the next answer.
class Script {
  public:
    // The time of a frame as sim reads it back onto that frame: milliseconds, rounded down.
    static std::string TimeOf(int64_t frame);

    void At(int64_t frame, std::string_view command);
    // A look (objects NAMES, or dump when names is "dump"): the last line of an answer.
    void Look(int64_t frame, std::string_view names);
    bool Looked() const { return looked_; }
    // The answer so far, and a fresh start.
    std::string Take();

  private:
    std::string text_;
    int64_t last_ = 0;
    bool looked_ = false;
};

}  // namespace autoplay
