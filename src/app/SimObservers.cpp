#include "app/SimObservers.h"

#include "platform/audio/AudioModule.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/services/Analytics.h"
#include "platform/services/Haptics.h"
#include "platform/services/SocialSdk.h"

namespace app {

namespace {

class SceneReporter : public platform::EngineModule {
  public:
    explicit SceneReporter(SimOutput& out) : out_(out) {}
    void OnSceneBuilt() override {
        out_.Scene(platform::Engine::Current().ActiveScene().BuildIndex());
    }

  private:
    SimOutput& out_;
};

}  // namespace

void ConnectSimObservers(platform::Engine& engine, SimOutput& out) {
    engine.AddLogObserver([&out](platform::LogLevel level, const std::string& text) {
        if (level == platform::LogLevel::Error) {
            out.Error(text);
        } else {
            out.Log(text);
        }
    });
    engine.AddModule<SceneReporter>(out);
    engine.Module<platform::AnalyticsModule>().OnEvent +=
        [&out](const platform::AnalyticsEvent& event) {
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
}

}  // namespace app
