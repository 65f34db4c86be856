// Headless frames of the finish section after the switch with N blocks, one a row and the rows 5
// units apart as the levels lay them out (N = 10, 100, 1000): idle (the player moving ahead, no
// block cut) against the frame in which all N break at once and the frames after it, while their
// tops fly and their coins fly to the counter. Median and worst frame CPU time, ratios to the idle
// frames of the same run, heap allocations per steady frame; medians over repetitions, and the
// growth of each over N.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <vector>

#include "AllocationCounter.h"
#include "GrowthReporter.h"
#include "content/finish/FinishStage.h"
#include "content/run/RunParts.h"
#include "content/shell/Shell.h"
#include "economy/CurrencyTypes.h"
#include "economy/SaveLoadManager.h"
#include "finish/FinishController.h"
#include "finish/FinishCutter.h"
#include "forge/Upgrade.h"
#include "platform/core/Core.h"
#include "platform/input/Input.h"
#include "platform/setup/EngineSetup.h"
#include "platform/store/Store.h"
#include "shell/InGameUI.h"

namespace {

constexpr int kMeasuredFrames = 150;
constexpr float kRowSpacing = 5.0f;

struct Finish {
    std::unique_ptr<platform::Engine> engine;
    platform::Ref<FinishController> finish;
    std::vector<platform::Ref<FinishCutter>> blocks;

    explicit Finish(int blockCount) {
        engine = std::make_unique<platform::Engine>(
            platform::EngineSetup({.seed = 1, .echoLog = false}));
        engine->Module<platform::InputModule>();
        engine->Module<platform::StoreModule>();
        content::FinishLayout layout;
        for (int i = 0; i < blockCount; ++i)
            layout.rows.push_back({.distance = 10.0f + kRowSpacing * static_cast<float>(i),
                                   .blocks = {{.variant = i % 2}}});
        layout.wallDistance = layout.rows.back().distance + 10.0f;
        engine->RegisterScene(1, "Finish", [this, layout](platform::Scene&) { Build(layout); });
        platform::Store::SetInt("lastPlayedLevel", 1);
        // A player who has forged has a saved balance: the coins landing update its key rather
        // than add the first one to an empty save.
        SaveLoadManager::SetCurrency(CurrencyTypeName(CurrencyTypes::Coins), 0);
        // The strongest sword: every block of the rows breaks in one cut.
        for (int slot = 1; slot <= 5; ++slot)
            platform::Store::SetInt(Upgrade::Key(slot), 10);
        engine->LoadSceneNow(1);
        engine->HeadlessFrame();
        InGameUI::instance->StartLevel();
        finish->ChangeFinish();
        for (int i = 0; i < 30; ++i)
            engine->HeadlessFrame();
        for (FinishCutter* block : engine->ActiveScene().FindObjectsOfType<FinishCutter>())
            blocks.emplace_back(block);
    }

    void Build(const content::FinishLayout& layout) {
        const content::Shell shell = content::BuildShell(false);
        shell.swordSpline->SetControlPoints({{0.0f, 0.0f, -300.0f}, {0.0f, 0.0f, 0.0f}});
        const content::run::PlayerRig rig = content::run::BuildPlayerRig(shell);
        finish = content::BuildFinishStage(shell,
                                           {.swordParent = rig.swing,
                                            .playerMovement = rig.movement,
                                            .swordController = rig.controller,
                                            .swordsParentObject = &rig.swing->Owner()},
                                           layout, {0.0f, 0.0f, 0.0f});
    }
};

struct Timings {
    double burst = 0.0;  // the frame in which the blocks break
    double median = 0.0;
    double worst = 0.0;
    double allocationsPerFrame = 0.0;
};

double Microseconds(std::chrono::steady_clock::time_point from) {
    return std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - from)
        .count();
}

// With cut, breaks every block in the first frame; then runs the steady frames after it.
Timings Measure(Finish& finish, bool cut) {
    Timings t;
    const auto start = std::chrono::steady_clock::now();
    if (cut) {
        for (const platform::Ref<FinishCutter>& block : finish.blocks)
            block->Cut(2);
    }
    finish.engine->HeadlessFrame();
    t.burst = Microseconds(start);

    std::vector<double> frames;
    frames.reserve(kMeasuredFrames);
    const uint64_t before = AllocationCount();
    for (int i = 0; i < kMeasuredFrames; ++i) {
        const auto frame = std::chrono::steady_clock::now();
        finish.engine->HeadlessFrame();
        frames.push_back(Microseconds(frame));
    }
    t.allocationsPerFrame = static_cast<double>(AllocationCount() - before) / kMeasuredFrames;
    std::sort(frames.begin(), frames.end());
    t.median = frames[frames.size() / 2];
    t.worst = frames.back();
    return t;
}

void Report(benchmark::State& state, const Timings& t) {
    state.counters["burst_us"] = t.burst;
    state.counters["median_us"] = t.median;
    state.counters["worst_us"] = t.worst;
    state.counters["allocs/frame"] = t.allocationsPerFrame;
}

// The same rows of blocks, none of them cut.
void BM_IdleFinishFrame(benchmark::State& state) {
    Timings t;
    for (auto _ : state) {
        state.PauseTiming();
        Finish idle(static_cast<int>(state.range(0)));
        state.ResumeTiming();
        t = Measure(idle, false);
    }
    Report(state, t);
}

void BM_BreakingFinishFrame(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    Timings baseline;
    Timings t;
    for (auto _ : state) {
        state.PauseTiming();
        {
            Finish idle(count);
            baseline = Measure(idle, false);
        }
        Finish breaking(count);
        state.ResumeTiming();
        t = Measure(breaking, true);
    }
    Report(state, t);
    state.counters["median_vs_idle"] = t.median / baseline.median;
    state.counters["worst_vs_idle"] = t.worst / baseline.worst;
}

}  // namespace

BENCHMARK(BM_IdleFinishFrame)
    ->Arg(10)
    ->Arg(100)
    ->Arg(1000)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_BreakingFinishFrame)
    ->Arg(10)
    ->Arg(100)
    ->Arg(1000)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    GrowthReporter reporter({{"BM_BreakingFinishFrame", "burst_us"},
                             {"BM_BreakingFinishFrame", "median_us"},
                             {"BM_IdleFinishFrame", "median_us"}});
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
