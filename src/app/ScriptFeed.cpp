#include "app/ScriptFeed.h"

#include <algorithm>
#include <cmath>

namespace app {

ScriptFeed::ScriptFeed(std::vector<ScriptCommand> commands) : commands_(std::move(commands)) {}

ScriptFeed::ScriptFeed(ScriptReader& reader) : reader_(&reader) {}

int64_t ScriptFeed::FrameOf(double at) {
    // The slack keeps a time on a frame boundary on that frame, whatever its decimal rounding.
    return std::max<int64_t>(1, static_cast<int64_t>(std::ceil(at * 30.0 - 1e-6)));
}

bool ScriptFeed::Pending() {
    if (pending_) return true;
    if (reader_) {
        if (error_) return false;
        ScriptReader::Read read = reader_->Next();
        error_ = std::move(read.error);
        pending_ = std::move(read.command);
    } else if (next_ < commands_.size()) {
        pending_ = std::move(commands_[next_++]);
    }
    return pending_.has_value();
}

std::vector<ScriptCommand> ScriptFeed::Take(int64_t frame) {
    std::vector<ScriptCommand> due;
    // The bad line was read ahead on an earlier frame, whose commands have run.
    if (error_ && !pending_) {
        stop_ = error_;
        return due;
    }
    // A look ends its frame's commands: nothing more is read until the next frame.
    while (frame >= earliest_ && Pending()) {
        if (std::max(FrameOf(pending_->at), earliest_) > frame) break;
        due.push_back(std::move(*pending_));
        pending_.reset();
        if (ActsAfterItsFrame(due.back().verb)) earliest_ = frame + 1;
    }
    return due;
}

}  // namespace app
