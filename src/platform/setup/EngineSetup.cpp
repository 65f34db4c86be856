/*
 * Turns a config into engine options whose createModules callback adds the modules in a fixed
 * order and then installs the backends the config provides. EngineSetup itself builds no module;
 * that happens when the callback is run.
 */
#include "platform/setup/EngineSetup.h"

#include <memory>
#include <utility>

#include "platform/anim/AnimationModule.h"
#include "platform/backends/bullet/BulletWorld.h"
#include "platform/input/Input.h"
#include "platform/physics/PhysicsModule.h"
#include "platform/render/DebugDraw.h"
#include "platform/render/RenderModule.h"
#include "platform/services/Analytics.h"
#include "platform/services/SocialSdk.h"
#include "platform/store/Store.h"
#include "platform/tween/TweenModule.h"
#include "platform/ui/UiModule.h"

namespace platform {

namespace {

void CreateModules(const EngineConfig& config, Engine& engine) {
    InputModule& input = engine.AddModule<InputModule>();
    input.SetScreenSize(config.screenWidth, config.screenHeight);
    input.SetSafeAreaInsets(config.safeAreaInsets);
    engine.AddModule<UiModule>();
    engine.AddModule<PhysicsModule>(config.physicsWorld ? config.physicsWorld : CreateBulletWorld);
    engine.AddModule<TweenModule>();
    engine.AddModule<AnimationModule>();
    // This reference, like those to audio and haptics, is used after further modules are added, so
    // AddModule has to keep it valid.
    RenderModule& render = engine.AddModule<RenderModule>();
    engine.AddModule<DebugDrawModule>();
    AudioModule& audio = engine.AddModule<AudioModule>();
    HapticsModule& haptics = engine.AddModule<HapticsModule>();
    engine.AddModule<AnalyticsModule>();
    engine.AddModule<SocialModule>();
    // StoreModule is added only after this call, because its constructor already loads the save;
    // connect must not ask the engine for it.
    if (config.connect) config.connect(engine);
    if (config.store) {
        // The constructor calls the backend at once, so store() must not return null.
        engine.AddModule<StoreModule>(config.store());
    } else {
        engine.AddModule<StoreModule>();
    }
    if (config.renderDevice) render.SetDevice(config.renderDevice());
    if (config.textRasterizer) render.SetTextRasterizer(config.textRasterizer());
    if (config.audio) audio.SetDevice(config.audio());
    if (config.haptics) haptics.SetDevice(config.haptics());
}

}  // namespace

EngineOptions EngineSetup(EngineConfig config) {
    EngineOptions options{.seed = config.seed, .echoLog = config.echoLog};
    // The callback owns the config, since it can run after EngineSetup has returned. The seed and
    // echoLog are copied out above, before the move.
    options.createModules = [config = std::move(config)](Engine& engine) {
        CreateModules(config, engine);
    };
    return options;
}

}  // namespace platform
