/*
 * Passes two kinds of news to the page as browser events on window. A module added to the engine
 * reports each built scene by its build number, and a handler on the analytics events reports
 * those not of kind Custom.
 */
#include "platform/backends/web/PageNotices.h"

#include <emscripten/emscripten.h>

#include <string>

#include "platform/core/Engine.h"
#include "platform/core/Scene.h"
#include "platform/services/Analytics.h"

EM_JS(void, fs_page_level, (const char* name, int level), {
    window.dispatchEvent(
        new CustomEvent('forgeslice-level', {detail : {name : UTF8ToString(name), level : level}}));
});

EM_JS(void, fs_page_scene, (int build),
      { window.dispatchEvent(new CustomEvent('forgeslice-scene', {detail : {build : build}})); });

namespace platform::web {

namespace {

class SceneNotices final : public EngineModule {
  public:
    void OnSceneBuilt() override { fs_page_scene(Engine::Current().ActiveScene().BuildIndex()); }
};

}  // namespace

void TellPageOfTheGame(Engine& engine) {
    engine.AddModule<SceneNotices>();
    engine.Module<AnalyticsModule>().OnEvent += [](const AnalyticsEvent& event) {
        if (event.kind == AnalyticsEvent::Kind::Custom) return;
        // The temporary string lives to the end of this call, and UTF8ToString copies it before
        // that.
        fs_page_level(std::string(event.KindName()).c_str(), event.level);
    };
}

}  // namespace platform::web
