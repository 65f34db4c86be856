#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "platform/audio/AudioModule.h"
#include "platform/core/Engine.h"
#include "platform/input/Input.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/render/RenderFrame.h"
#include "platform/render/TextRasterizer.h"
#include "platform/services/Haptics.h"
#include "platform/store/StoreBackend.h"

namespace platform {

// What an engine is made of. Every backend left empty is the headless one, so the default config
// is the engine of sim and the tests: seeded, in-memory store, Bullet physics, nothing drawn,
// heard or felt. Play hands in its window's size and the device backends; the window itself
// stays with play, which feeds the input module from it and reports the application's life
// (pause, a lost graphics context) to the engine.
struct EngineConfig {
    uint64_t seed = 1;       // the engine's one random generator
    bool echoLog = true;     // log lines also to stderr
    int screenWidth = 1080;  // the one screen, in pixels (Screen)
    int screenHeight = 1920;
    ScreenInsets safeAreaInsets;                                  // none: the whole screen is free
    PhysicsWorldFactory physicsWorld;                             // empty: Bullet
    std::function<std::unique_ptr<StoreBackend>()> store;         // empty: in memory
    std::function<std::unique_ptr<RenderDevice>()> renderDevice;  // empty: nothing drawn
    std::function<std::unique_ptr<TextRasterizer>()> textRasterizer;  // empty: no text drawn
    std::function<std::unique_ptr<AudioDevice>()> audio;              // empty: silent
    std::function<std::unique_ptr<HapticDevice>()> haptics;           // empty: nothing felt
    // Runs once every module exists and before any backend opens, so what it connects to the
    // engine (sim's observers) also hears a save moved aside or a device that failed.
    std::function<void(Engine&)> connect;
};

// The options of an engine that creates every module up front, in frame order: input, interface,
// physics, tweens, animation, rendering, debug lines, audio, haptics, analytics, social start-up,
// store (tests/setup/FrameOrderTest.cpp pins it).
// `Engine engine{EngineSetup({.seed = 7})};` is the one way play, sim, tests and benchmarks get
// their engine.
EngineOptions EngineSetup(EngineConfig config = {});

}  // namespace platform
