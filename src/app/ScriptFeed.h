#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "app/InputScript.h"

namespace app {

// The commands of an input script, handed over frame by frame. A script file is read and checked
// whole before the run; a stream (standard input) is read as the game runs, a line only when the
// run must know what comes next, so that a program writing it can watch the output and answer.
// A command runs on the first frame at or after its time (frame n ends at n / 30 s), and never
// before the frame after a dump, objects or quit above it.
class ScriptFeed {
  public:
    explicit ScriptFeed(std::vector<ScriptCommand> commands);
    explicit ScriptFeed(ScriptReader& reader);

    // The frame a time falls on.
    static int64_t FrameOf(double at);

    // The commands due on this frame, in script order.
    std::vector<ScriptCommand> Take(int64_t frame);
    // A bad line of a stream, once every command above it has been handed over: the run stops
    // there.
    const std::optional<ScriptError>& Error() const { return stop_; }

  private:
    // Reads the next command into pending_ unless one waits there; false at the end.
    bool Pending();

    std::vector<ScriptCommand> commands_;
    std::size_t next_ = 0;
    ScriptReader* reader_ = nullptr;
    std::optional<ScriptCommand> pending_;
    std::optional<ScriptError> error_;
    std::optional<ScriptError> stop_;
    int64_t earliest_ = 1;  // the frame after the last look
};

}  // namespace app
