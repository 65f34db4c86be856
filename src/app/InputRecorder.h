#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/EngineModule.h"
#include "platform/input/Input.h"
#include "platform/store/StoreBackend.h"

namespace app {

// `play --record FILE`: what the player fed the game, frame by frame, written as a sim script.
// The session runs on sim's clock (1/30 s a frame, however long a frame really takes) from the
// store it began with, which the script holds as store lines, so `forgeslice sim --input FILE`
// takes the same steps and ends with the same store, which the script's last line names. Added
// to the engine as its last module, it hears the app go to the background and come back.
class InputRecorder : public platform::EngineModule {
  public:
    InputRecorder(std::string path, platform::InputModule& input, uint64_t seed, int width,
                  int height, platform::ScreenInsets insets, platform::StoreValues start = {});
    ~InputRecorder() override;
    InputRecorder(const InputRecorder&) = delete;
    InputRecorder& operator=(const InputRecorder&) = delete;

    // What is fed from now on counts for this frame.
    void BeginFrame(int64_t frame) { frame_ = frame; }
    void Resized(int width, int height, platform::ScreenInsets insets);
    void OnApplicationPause(bool paused) override;
    // The script of a session that ended after `lastFrame` with `store`: its options, the store
    // it began with, every event, the quit and the store it ended with.
    std::string Script(int64_t lastFrame, const platform::StoreValues& store) const;
    // The script written to the file; false when it cannot be.
    bool Write(int64_t lastFrame, const platform::StoreValues& store) const;
    const std::string& Path() const { return path_; }

    // The time of a frame as sim reads it back onto that frame.
    static std::string TimeOf(int64_t frame);

  private:
    void Record(const platform::InputEvent& event);

    std::string path_;
    platform::InputModule& input_;
    int listener_;
    uint64_t seed_;
    int width_;
    int height_;
    platform::ScreenInsets insets_;
    platform::StoreValues start_;
    int64_t frame_ = 1;
    // Each event's line and the frame it counts for: a session's last pump may feed a frame that
    // never runs.
    std::vector<std::pair<int64_t, std::string>> events_;
};

}  // namespace app
