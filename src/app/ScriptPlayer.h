#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <vector>

#include "app/ScriptFeed.h"
#include "app/SimOutput.h"

namespace app {

// Plays an input script into the running engine, taking each frame's commands from the feed.
// Input is fed before the frame; `dump`, `objects` and `quit` act after it. A verb that cannot be
// carried out prints an error line and the run goes on.
class ScriptPlayer {
  public:
    ScriptPlayer(ScriptFeed& feed, SimOutput& out);

    void BeforeFrame(int64_t frame);
    // True once the script has asked to quit.
    bool AfterFrame();

  private:
    void Begin(const ScriptCommand& command, int64_t frame);
    void BeginDrag(const ScriptCommand& command, int64_t frame);
    void BeginSwipe(const ScriptCommand& command, int64_t frame);
    void Later(int64_t frame, std::function<void()> step);
    void Fail(const ScriptCommand& command, const std::string& why);

    ScriptFeed& feed_;
    std::multimap<int64_t, std::function<void()>> steps_;  // equal frames keep their order
    std::vector<ScriptCommand> afterFrame_;
    bool quit_ = false;
    SimOutput& out_;
};

}  // namespace app
