#pragma once

#include <ostream>
#include <string>
#include <string_view>

#include "platform/core/Scene.h"
#include "platform/store/StoreBackend.h"

namespace app {

// The JSON lines of `forgeslice sim`: one object per line with `t` (unscaled seconds, to the
// millisecond) and `kind`. Floats are printed as their shortest round-trip form, so a seed and a
// script give the same bytes on every platform.
class SimOutput {
  public:
    explicit SimOutput(std::ostream& out) : out_(out) {}

    // The unscaled time of the frame under way (0 before the first frame).
    void SetTime(double seconds) { seconds_ = seconds; }

    void Scene(int buildIndex);
    void LevelEvent(std::string_view name, int level);  // level_started / _completed / _failed
    void CustomEvent(std::string_view event, int param);
    void AppActivated();
    void Log(std::string_view text);
    void Error(std::string_view text);
    void Sound(std::string_view name);
    void Haptic();
    void Store(const platform::StoreValues& values);
    // Every active object's path from its root with its world position.
    void Objects(const platform::Scene& scene);

    // Ends the output: lines reported while the engine is torn down are not part of the run.
    // False when some of it could not be written.
    bool Close() {
        out_.flush();
        closed_ = true;
        return out_.good();
    }

  private:
    void Print(const std::string& line);

    std::ostream& out_;
    double seconds_ = 0.0;
    bool closed_ = false;
};

}  // namespace app
