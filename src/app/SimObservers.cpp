/*
 * Forwards what the engine and the game report to the sim's output, as it happens.
 * ConnectSimObservers attaches a handler to each service's event and adds two modules of its own:
 * one that watches scene builds and the time scale, and PlayReport, whose events carry the play
 * itself. The handlers keep references to the output, so it must outlive the engine.
 */
#include "app/SimObservers.h"

#include "platform/audio/AudioModule.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/services/Analytics.h"
#include "platform/services/Haptics.h"
#include "platform/services/SocialSdk.h"
#include "shell/PlayReport.h"

namespace app {

namespace {

// The scene each build makes, and the time scale at the end of each frame it changed in.
class SceneReporter : public platform::EngineModule {
  public:
    explicit SceneReporter(SimOutput& out) : out_(out) {}
    void OnSceneBuilt() override {
        out_.Scene(platform::Engine::Current().ActiveScene().BuildIndex());
    }
    void OnEndOfFrame() override {
        const float scale = platform::Time::TimeScale();
        // Compared once a frame with the last value reported, starting from 1. A game that stays
        // at 1 reports nothing, and neither does a change undone within the same frame.
        if (scale == scale_) return;
        scale_ = scale;
        out_.TimeScale(scale);
    }

  private:
    SimOutput& out_;
    float scale_ = 1.0f;
};

// Scene objects are turned into paths and enum values into names here, so the output receives no
// reference to an object that may later be destroyed.
void ConnectPlayReport(platform::Engine& engine, SimOutput& out) {
    PlayReport& report = engine.AddModule<PlayReport>();
    report.OnLayout += [&out](const std::string& file) { out.Layout(file); };
    report.OnHealth += [&out](float health, float maximum) { out.Health(health, maximum); };
    report.OnPunch += [&out](float damage, float health) { out.Punch(damage, health); };
    report.OnHit += [&out](const platform::SceneObject& part, float hitPoints) {
        out.Hit(part.Path(), hitPoints);
    };
    report.OnKill += [&out](const platform::SceneObject& enemy) { out.Kill(enemy.Path()); };
    report.OnCredit +=
        [&out](int64_t amount, CurrencyTypes type, CreditSource source, int64_t balance) {
            out.Credit(amount, CurrencyTypeName(type), CreditSourceName(source), balance);
        };
    report.OnBlock +=
        [&out](const platform::SceneObject& block, float hitPoints, int cuts, bool broken) {
            out.Block(block.Path(), block.Position(), hitPoints, cuts, broken);
        };
}

}  // namespace

void ConnectSimObservers(platform::Engine& engine, SimOutput& out) {
    engine.AddLogObserver([&out](platform::LogLevel level, const std::string& text) {
        // Every level other than Error, warnings included, is written as a plain log line.
        if (level == platform::LogLevel::Error) {
            out.Error(text);
        } else {
            out.Log(text);
        }
    });
    engine.AddModule<SceneReporter>(out);
    engine.Module<platform::AnalyticsModule>().OnEvent +=
        [&out](const platform::AnalyticsEvent& event) {
            // Only custom events carry a name and parameter of their own; each other kind is
            // reported by its kind's name and the level.
            if (event.kind == platform::AnalyticsEvent::Kind::Custom) {
                out.CustomEvent(event.name, event.parameter);
            } else {
                out.LevelEvent(event.KindName(), event.level);
            }
        };
    engine.Module<platform::SocialModule>().OnAppActivated += [&out] { out.AppActivated(); };
    engine.Module<platform::AudioModule>().OnPlay +=
        [&out](const std::string& name) { out.Sound(name); };
    engine.Module<platform::HapticsModule>().OnPulse += [&out] { out.Haptic(); };
    ConnectPlayReport(engine, out);
}

}  // namespace app
