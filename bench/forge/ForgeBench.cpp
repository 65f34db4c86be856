// A headless frame of the forge scene with 60 pieces lying on the board and five in the sword's
// slots, against the same scene with an empty board and empty slots: median and worst frame
// CPU time, their ratio, and heap allocations per steady-state frame.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <vector>

#include "AllocationCounter.h"
#include "content/Scenes.h"
#include "forge/MergeController.h"
#include "platform/core/Core.h"
#include "platform/input/Input.h"
#include "platform/setup/EngineSetup.h"
#include "platform/store/Store.h"

namespace {

constexpr int kSettleFrames = 150;  // five seconds: pieces scale in, fall and come to rest
constexpr int kMeasuredFrames = 300;

struct Forge {
    std::unique_ptr<platform::Engine> engine;

    explicit Forge(bool full) {
        engine = std::make_unique<platform::Engine>(
            platform::EngineSetup({.seed = 1, .echoLog = false}));
        engine->Module<platform::InputModule>();
        engine->Module<platform::StoreModule>();
        content::RegisterScenes(*engine);
        platform::Store::SetInt("lastPlayedLevel", 2);
        platform::Store::SetInt("Tutorial", 1);
        if (full) {
            for (int grade = 1; grade <= 6; ++grade)
                platform::Store::SetInt(MergeController::GemKey(grade), 10);
            for (int slot = 1; slot <= 5; ++slot)
                platform::Store::SetInt("UpgradeGem" + std::to_string(slot), slot + 1);
        }
        engine->LoadSceneNow(2);
        for (int i = 0; i < kSettleFrames; ++i)
            engine->HeadlessFrame();
    }
};

struct Timings {
    double median = 0.0;
    double worst = 0.0;
    double allocationsPerFrame = 0.0;
};

Timings Measure(Forge& forge) {
    std::vector<double> frames;
    frames.reserve(kMeasuredFrames);
    const uint64_t before = AllocationCount();
    for (int i = 0; i < kMeasuredFrames; ++i) {
        const auto start = std::chrono::steady_clock::now();
        forge.engine->HeadlessFrame();
        const auto end = std::chrono::steady_clock::now();
        frames.push_back(std::chrono::duration<double, std::micro>(end - start).count());
    }
    Timings t;
    t.allocationsPerFrame = static_cast<double>(AllocationCount() - before) / kMeasuredFrames;
    std::sort(frames.begin(), frames.end());
    t.median = frames[frames.size() / 2];
    t.worst = frames.back();
    return t;
}

void Report(benchmark::State& state, const Timings& t) {
    state.counters["median_us"] = t.median;
    state.counters["worst_us"] = t.worst;
    state.counters["allocs/frame"] = t.allocationsPerFrame;
}

void BM_EmptyForgeFrame(benchmark::State& state) {
    Forge forge(false);
    Timings t;
    for (auto _ : state)
        t = Measure(forge);
    Report(state, t);
}

void BM_FullForgeFrame(benchmark::State& state) {
    Timings baseline;
    {
        Forge empty(false);
        baseline = Measure(empty);
    }
    Forge forge(true);
    const auto& pieces = MergeController::instance->gemList;
    state.counters["pieces"] = static_cast<double>(pieces.size());
    Timings t;
    for (auto _ : state)
        t = Measure(forge);
    Report(state, t);
    state.counters["median_vs_empty"] = t.median / baseline.median;
    state.counters["worst_vs_empty"] = t.worst / baseline.worst;
}

}  // namespace

BENCHMARK(BM_EmptyForgeFrame)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_FullForgeFrame)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK_MAIN();
