#include "app/SimObservers.h"

#include "platform/core/Log.h"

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
}

}  // namespace app
