// The arena's headless frame (three enemies, their health bars, the player's ray on each press)
// against a scene with only a camera: median frame CPU time, the ratio and heap allocations per
// steady frame. And one stat purchase with 10, 100 and 1000 rows on screen against one refresh
// of the same rows (what every change of the wallet costs): medians of repetitions, ratio and
// growth over the rows. And the arena's launch (building the scene and its first frame) against a
// run scene's: median time and heap allocations, and their ratios.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "AllocationCounter.h"
#include "GrowthReporter.h"
#include "Median.h"
#include "content/SceneNumbers.h"
#include "content/Scenes.h"
#include "content/armory/StatsTab.h"
#include "content/kit/MetaWallet.h"
#include "platform/core/Core.h"
#include "platform/input/Input.h"
#include "platform/setup/EngineSetup.h"
#include "platform/store/Store.h"
#include "platform/ui/Ui.h"
#include "stats/StatsHandler.h"

namespace {

// These frames run before the first sample, so that the work of a scene's first frames enters
// neither the times nor the allocation count.
constexpr int kSettleFrames = 30;
constexpr int kMeasuredFrames = 300;
// Build numbers share one registry per engine, so this one and kRowsBuild below must differ from
// each other and from those `content::RegisterScenes` takes.
constexpr int kEmptyBuild = 99;

// Each call gives a new engine with the same seed and its log echo off, so measurements share no
// engine and start from the same set-up. The caller owns it, and it must outlive all use of its
// scenes.
std::unique_ptr<platform::Engine> NewEngine() {
    auto engine =
        std::make_unique<platform::Engine>(platform::EngineSetup({.seed = 1, .echoLog = false}));
    engine->Module<platform::InputModule>();
    engine->Module<platform::StoreModule>();
    content::RegisterScenes(*engine);
    engine->RegisterScene(kEmptyBuild, "Empty", [](platform::Scene&) {
        platform::SceneObject* camera = platform::SceneObject::Create("Main Camera");
        camera->SetTag("MainCamera");
        camera->AddComponent<platform::Camera>();
    });
    return engine;
}

// The median is in microseconds of single frames, while the allocations are a mean: 600
// allocations over the 300 measured frames give 2.0.
struct Frames {
    double median = 0.0;
    double allocationsPerFrame = 0.0;
};

// Loads the scene into its own engine, lets it settle, then times each frame separately, so that a
// few slow frames hardly move the median. Engine creation and scene loading stay outside both
// figures.
Frames MeasureFrames(int build) {
    auto engine = NewEngine();
    engine->LoadSceneNow(build);
    for (int i = 0; i < kSettleFrames; ++i)
        engine->HeadlessFrame();
    std::vector<double> samples;
    const uint64_t before = AllocationCount();
    for (int i = 0; i < kMeasuredFrames; ++i) {
        const auto start = std::chrono::steady_clock::now();
        engine->HeadlessFrame();
        samples.push_back(
            std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start)
                .count());
    }
    return {Median(samples), static_cast<double>(AllocationCount() - before) / kMeasuredFrames};
}

void BM_ArenaFrame(benchmark::State& state) {
    Frames arena;
    Frames empty;
    // The statistics come from the frames inside MeasureFrames, so one pass is enough. The
    // benchmark's own time covers both engines with their loading, which is why the results go out
    // as counters.
    for (auto _ : state) {
        empty = MeasureFrames(kEmptyBuild);
        arena = MeasureFrames(content::kArenaBuild);
    }
    state.counters["median_us"] = arena.median;
    state.counters["empty_us"] = empty.median;
    state.counters["vs_empty"] = arena.median / empty.median;
    state.counters["allocs/frame"] = arena.allocationsPerFrame;
}

// Both figures are medians over the repeated launches, unlike the per-frame mean in Frames.
struct Launch {
    double median = 0.0;
    double allocations = 0.0;
};

// Every repetition takes a new engine, so each launch is a first load and nothing is left over
// from the previous one. The engine is created before the count and clock start and destroyed
// after both are read.
Launch MeasureLaunch(int build) {
    constexpr int kRepetitions = 9;
    std::vector<double> times;
    std::vector<double> allocations;
    for (int i = 0; i < kRepetitions; ++i) {
        auto engine = NewEngine();
        const uint64_t before = AllocationCount();
        const auto start = std::chrono::steady_clock::now();
        engine->LoadSceneNow(build);
        // The first frame belongs to the launch, because work a scene puts off until then would
        // otherwise go unmeasured.
        engine->HeadlessFrame();
        times.push_back(
            std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start)
                .count());
        allocations.push_back(static_cast<double>(AllocationCount() - before));
    }
    return {Median(times), Median(allocations)};
}

void BM_ArenaLaunch(benchmark::State& state) {
    constexpr int kRunBuild = 1;
    Launch run;
    Launch arena;
    for (auto _ : state) {
        run = MeasureLaunch(kRunBuild);
        arena = MeasureLaunch(content::kArenaBuild);
    }
    state.counters["arena_us"] = arena.median;
    state.counters["run_us"] = run.median;
    // A value above 1 means the arena launches slower: 30000 us against 20000 us gives 1.5.
    state.counters["time_vs_run"] = arena.median / run.median;
    state.counters["arena_allocs"] = arena.allocations;
    state.counters["run_allocs"] = run.allocations;
    state.counters["allocs_vs_run"] = arena.allocations / run.allocations;
}

// A scene of `rows` attack rows sharing one stat, with diamonds for every purchase.
constexpr int kRowsBuild = 98;

void BM_PurchaseAgainstRefresh(benchmark::State& state) {
    const int rows = static_cast<int>(state.range(0));
    auto engine = NewEngine();
    // The scene is only built when LoadSceneNow runs this callback, so `rows` is captured by
    // value.
    engine->RegisterScene(kRowsBuild, "Rows", [rows](platform::Scene&) {
        platform::SceneObject* cameraObject = platform::SceneObject::Create("Main Camera");
        cameraObject->SetTag("MainCamera");
        auto* camera = cameraObject->AddComponent<platform::Camera>();
        platform::Canvas* canvas = platform::Canvas::Create("Canvas");
        content::BuildMetaWallet(*canvas, *camera, {CurrencyTypes::Diamond});
        auto db = std::make_shared<Wexa::Stats::StatsDB>();
        db->stats.push_back(std::make_shared<Wexa::Stats::Stat>(
            "Attack", "", nullptr, 1000000, 1.0f, 2.0f, Wexa::Stats::StatTypes::Attack));
        auto* handler = platform::SceneObject::Create("StatsHandler")
                            ->AddComponent<Wexa::Stats::StatsHandler>(CurrencyTypes::Diamond);
        handler->statsDB = db;
        for (int i = 0; i < rows; ++i) {
            Wexa::Stats::StatsHandler::StatUnit unit;
            unit.id = i;
            unit.statUI = content::BuildStatRow(&canvas->Owner(), "Row" + std::to_string(i),
                                                "Buy" + std::to_string(i), {0.0f, 0.0f});
            unit.price = 1.0f;
            // Units are added in row order, which lets the purchase loop pick a row by its index.
            handler->stats.push_back(std::move(unit));
        }
    });
    // The balance has to be in the store before the scene loads, and must last for all 93
    // purchases of a size (3 iterations of 31).
    platform::Store::SetString("Currency_Diamond", "1000000000");
    engine->LoadSceneNow(kRowsBuild);
    engine->HeadlessFrame();
    // The handler is created by the scene's callback, so it can be fetched only after the load.
    Wexa::Stats::StatsHandler& handler = *Wexa::Stats::StatsHandler::GetInstance();

    constexpr int kRepetitions = 31;
    std::vector<double> purchases;
    std::vector<double> refreshes;
    for (auto _ : state) {
        // Clearing here means the counters describe the last iteration's 31 pairs only. The scene
        // is kept, so purchases add up across iterations.
        purchases.clear();
        refreshes.clear();
        for (int r = 0; r < kRepetitions; ++r) {
            auto start = std::chrono::steady_clock::now();
            // Refresh and purchase alternate within one pass, so a slow spell of the machine
            // touches both sets of samples alike.
            handler.UpdatePurchaseUI();
            refreshes.push_back(
                std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start)
                    .count());
            start = std::chrono::steady_clock::now();
            // The modulo keeps the index in range when there are fewer rows than repetitions: with
            // 10 rows, row 0 is bought at r = 0, 10, 20 and 30, while with 100 rows the first 31
            // are bought once each.
            handler.stats[static_cast<std::size_t>(r % rows)].statUI->Buy();
            purchases.push_back(
                std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start)
                    .count());
        }
    }
    state.counters["purchase_us"] = Median(purchases);
    state.counters["refresh_us"] = Median(refreshes);
    // About 1 means a purchase costs as much as one refresh of all rows; 300 us against 150 us
    // gives 2.
    state.counters["purchase_vs_refresh"] = Median(purchases) / Median(refreshes);
}

}  // namespace

BENCHMARK(BM_ArenaFrame)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_ArenaLaunch)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_PurchaseAgainstRefresh)
    ->Arg(10)
    ->Arg(100)
    ->Arg(1000)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    // These strings must match the benchmark function's name and the counter key it sets, or the
    // growth has no values to work from.
    GrowthReporter reporter({{"BM_PurchaseAgainstRefresh", "purchase_us"}});
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
