#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <vector>

#include "app/InputScript.h"
#include "app/SimOutput.h"

namespace app {

// Plays an input script into the running engine: a command runs on the first frame at or after
// its time (frame n ends at n / 30 s). Input is fed before the frame; `dump`, `objects` and
// `quit` act after it. A verb that cannot be carried out prints an error line and the run goes on.
class ScriptPlayer {
  public:
    ScriptPlayer(std::vector<ScriptCommand> commands, SimOutput& out);

    static int64_t FrameOf(double at);

    void BeforeFrame(int64_t frame);
    // True once the script has asked to quit.
    bool AfterFrame();

  private:
    void Begin(const ScriptCommand& command, int64_t frame);
    void BeginDrag(const ScriptCommand& command, int64_t frame);
    void Later(int64_t frame, std::function<void()> step);
    void Fail(const ScriptCommand& command, const std::string& why);

    std::vector<ScriptCommand> commands_;
    std::size_t next_ = 0;
    std::multimap<int64_t, std::function<void()>> steps_;  // equal frames keep their order
    std::vector<std::size_t> afterFrame_;
    bool quit_ = false;
    SimOutput& out_;
};

}  // namespace app
