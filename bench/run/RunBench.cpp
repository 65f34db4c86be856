// A headless frame of a run scene with N enemies all fighting at once (animators, punches, blood,
// trails, coins in flight) against the same scene walking with nobody noticed, for N = 1, 10,
// 100: median and worst frame CPU time, their ratio, heap allocations per frame while the enemies
// fight (their punches, blood and coins included) and the growth of the fight's frame with N.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "AllocationCounter.h"
#include "GrowthReporter.h"
#include "Median.h"
#include "content/run/RunStage.h"
#include "content/shell/Shell.h"
#include "economy/CurrenciesHandler.h"
#include "platform/core/Core.h"
#include "platform/setup/EngineSetup.h"
#include "platform/store/Store.h"
#include "run/Cut.h"
#include "run/Enemy.h"
#include "run/PlayerDetection.h"
#include "run/SwordController.h"
#include "shell/InGameUI.h"

namespace {

constexpr int kWarmFrames = 60;
constexpr int kMeasuredFrames = 300;

// A straight track with `enemies` enemies one unit apart, their parts at 250 hit points.
content::RunLayout LayoutOf(int enemies) {
    content::RunLayout layout;
    const float length = 40.0f + static_cast<float>(enemies) * 1.0f + 20.0f;
    layout.track = {{0, 0, 0}, {0, 0, length * 0.5f}, {0, 0, length}};
    for (int i = 0; i < enemies; ++i) {
        content::EnemyLayout enemy;
        enemy.at = 30.0f + static_cast<float>(i);
        enemy.side = static_cast<float>(i % 3 - 1);
        for (const char* name : content::kBodyPartNames)
            enemy.parts.push_back({name, 250.0f, false});
        layout.enemies.push_back(enemy);
    }
    layout.finish.rows = {{.distance = 6.0f, .blocks = {{.variant = 0}}}};
    layout.finish.wallDistance = 12.0f;
    for (int i = 0; i < 20; ++i)
        layout.background.push_back({i % 2 == 0 ? -12.0f : 12.0f, 5.0f * static_cast<float>(i)});
    return layout;
}

struct Run {
    std::unique_ptr<platform::Engine> engine;

    Run(int enemies, bool fighting) {
        engine = std::make_unique<platform::Engine>(
            platform::EngineSetup({.seed = 1, .echoLog = false}));
        const content::RunLayout layout = LayoutOf(enemies);
        engine->RegisterScene(1, "Run", [layout](platform::Scene&) {
            content::BuildRunStage(content::BuildShell(false), layout);
        });
        platform::Store::SetInt("lastPlayedLevel", 1);
        engine->LoadSceneNow(1);
        engine->HeadlessFrame();
        InGameUI::instance->StartLevel();
        SwordController::instance->health = 1e9f;  // the punches never end the run
        if (!fighting) {
            // Nobody is noticed: the player walks past every enemy.
            platform::SceneObject* detector =
                platform::SceneManager::GetActiveScene().FindObject("Detector");
            detector->GetComponent<platform::BoxCollider>()->SetEnabled(false);
        } else {
            for (Enemy* enemy : platform::FindObjectsOfType<Enemy>())
                enemy->detection->OnTriggerEnter(*enemy->GetComponent<platform::CapsuleCollider>());
            CurrenciesHandler::GetInstance()->Spawn3DCurrency(
                50, CurrencyTypes::Coins, platform::Vector3(0.0f, 2.0f, 20.0f), false);
        }
        for (int i = 0; i < kWarmFrames; ++i)
            engine->HeadlessFrame();
    }

    // Blood from every part, as a fight of all of them gives.
    void Fight() {
        for (Cut* part : platform::FindObjectsOfType<Cut>())
            part->bloodParticle->Play();
    }
};

struct Timings {
    double median = 0.0;
    double worst = 0.0;
    double allocationsPerFrame = 0.0;
};

Timings Measure(Run& run, bool fighting) {
    std::vector<double> frames;
    frames.reserve(kMeasuredFrames);
    const uint64_t before = AllocationCount();
    for (int i = 0; i < kMeasuredFrames; ++i) {
        if (fighting && i % 30 == 0) run.Fight();
        const auto start = std::chrono::steady_clock::now();
        run.engine->HeadlessFrame();
        const auto end = std::chrono::steady_clock::now();
        frames.push_back(std::chrono::duration<double, std::micro>(end - start).count());
    }
    const double allocations = static_cast<double>(AllocationCount() - before) / kMeasuredFrames;
    std::sort(frames.begin(), frames.end());
    return {frames[frames.size() / 2], frames.back(), allocations};
}

void BM_RunFrame(benchmark::State& state) {
    const int enemies = static_cast<int>(state.range(0));
    std::vector<double> emptyMedians, emptyWorsts, medians, worsts;
    double allocations = 0.0;
    for (auto _ : state) {
        {
            Run walking(enemies, false);
            const Timings t = Measure(walking, false);
            emptyMedians.push_back(t.median);
            emptyWorsts.push_back(t.worst);
        }
        Run fight(enemies, true);
        const Timings t = Measure(fight, true);
        medians.push_back(t.median);
        worsts.push_back(t.worst);
        allocations = t.allocationsPerFrame;
    }
    state.counters["enemies"] = enemies;
    state.counters["empty_median_us"] = Median(emptyMedians);
    state.counters["empty_worst_us"] = Median(emptyWorsts);
    state.counters["fight_median_us"] = Median(medians);
    state.counters["fight_worst_us"] = Median(worsts);
    state.counters["median_vs_empty"] = Median(medians) / Median(emptyMedians);
    state.counters["worst_vs_empty"] = Median(worsts) / Median(emptyWorsts);
    state.counters["allocs/fight_frame"] = allocations;
}

}  // namespace

BENCHMARK(BM_RunFrame)->Arg(1)->Arg(10)->Arg(100)->Unit(benchmark::kMillisecond)->Iterations(3);

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    GrowthReporter reporter(
        {{"BM_RunFrame", "fight_median_us"}, {"BM_RunFrame", "empty_median_us"}});
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
