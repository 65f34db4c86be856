#pragma once

#include <cstdint>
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
    // The active objects named `name` (or whose path ends in it, for a name with a slash; several
    // names are separated by '|'), each with the active objects under it; every active object
    // when `name` is empty. Each has its path from its root, its world position and what the
    // game shows of it (ObjectFields).
    void Objects(const platform::Scene& scene, std::string_view name = {});
    void TimeScale(float scale);

    // What the game reports of play (PlayReport).
    void Layout(const std::string& file);
    void Health(float health, float maximum);
    void Punch(float damage, float health);
    void Hit(const std::string& part, float hitPoints);
    void Kill(const std::string& enemy);
    void Credit(int64_t amount, std::string_view currency, std::string_view source,
                int64_t balance);
    void Block(const std::string& block, const platform::Vector3& position, float hitPoints,
               int cuts, bool broken);

    // The run ends after the frame that printed a line of this kind or an event of this name.
    void StopAfter(std::string name) { until_ = std::move(name); }
    bool Stopped() const { return stopped_; }

    // Ends the output: lines reported while the engine is torn down are not part of the run.
    // False when some of it could not be written.
    bool Close() {
        out_.flush();
        closed_ = true;
        return out_.good();
    }

  private:
    void Print(const std::string& line);
    // Marks the stop when this line is the one asked for.
    void Seen(std::string_view kindOrEvent);

    std::ostream& out_;
    double seconds_ = 0.0;
    bool closed_ = false;
    std::string until_;
    bool stopped_ = false;
};

}  // namespace app
