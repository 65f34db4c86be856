// Headless frames of the finish section after the switch with N blocks in its rows (N = 10, 100,
// 1000): idle (the player moving ahead, no block cut) against the frame in which all N break at
// once and the frames after it, while their tops fly and their coins fly to the counter. Median
// and worst frame CPU time, ratios to the idle frames of the same run, heap allocations per
// steady frame; medians over repetitions.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <vector>

#include "AllocationCounter.h"
#include "content/FinishStage.h"
#include "content/Shell.h"
#include "finish/FinishController.h"
#include "finish/FinishCutter.h"
#include "platform/core/Core.h"
#include "platform/input/Input.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/store/Store.h"
#include "run/CameraController.h"
#include "run/PlayerMovement.h"
#include "run/SwordController.h"
#include "run/SwordParentController.h"
#include "shell/InGameUI.h"

namespace {

using platform::SceneObject;

constexpr int kMeasuredFrames = 150;

struct Finish {
    std::unique_ptr<platform::Engine> engine;
    platform::Ref<FinishController> finish;
    std::vector<platform::Ref<FinishCutter>> blocks;

    explicit Finish(int blockCount) {
        engine = std::make_unique<platform::Engine>(
            platform::EngineOptions{.seed = 1, .echoLog = false});
        engine->EnsureModule<platform::InputModule>();
        engine->EnsureModule<platform::StoreModule>();
        content::FinishLayout layout;
        for (int i = 0; i < blockCount; ++i)
            layout.rows.push_back(
                {.distance = 10.0f + 0.1f * static_cast<float>(i), .blocks = {{.variant = i % 2}}});
        layout.wallDistance = layout.rows.back().distance + 10.0f;
        engine->RegisterScene(1, "Finish", [this, layout](platform::Scene&) { Build(layout); });
        platform::Store::SetInt("lastPlayedLevel", 1);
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
        shell.swordSpline->SetControlPoints({{0.0f, 0.0f, -10.0f}, {0.0f, 0.0f, 0.0f}});
        SceneObject* player = shell.player.Get();
        SceneObject::Create("CameraController")->AddComponent<CameraController>();
        SceneObject* swing = SceneObject::Create("Swing", player);
        SceneObject* swords = SceneObject::Create("Swords", swing);
        SceneObject* sword = SceneObject::Create("Sword", swords);
        auto* box = sword->AddComponent<platform::BoxCollider>();
        box->SetIsTrigger(true);
        box->SetSize({0.2f, 2.0f, 0.1f});
        sword->AddComponent<platform::Rigidbody>()->SetIsKinematic(true);
        auto* controller = SceneObject::Create("SwordController")->AddComponent<SwordController>();
        // Strong enough to break any block of the rows in one cut.
        controller->swordIndex = 5000;
        controller->swordIndexHealth = 5000 * 5 + 20;
        controller->swordObject = sword;
        finish = content::BuildFinishStage(
            shell,
            {.swordParent =
                 SceneObject::Create("Pivot", player)->AddComponent<SwordParentController>(),
             .playerMovement = swing->AddComponent<PlayerMovement>(),
             .swordController = controller,
             .swordsParentObject = swords},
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
BENCHMARK_MAIN();
