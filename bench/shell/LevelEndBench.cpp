// The cost of a frame at a level end, with 60 icons and 20 coins in flight, against the same
// run scene's frame with nothing in flight; heap allocations counted by the allocation
// counter of bench/common.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <map>
#include <new>
#include <string>
#include <utility>

#include "AllocationCounter.h"
#include "content/Scenes.h"
#include "economy/CurrenciesHandler.h"
#include "platform/core/Core.h"
#include "platform/input/Input.h"
#include "platform/setup/EngineSetup.h"
#include "platform/store/Store.h"
#include "shell/InGameUI.h"

using namespace platform;

namespace {

// A level end's throw lands within 2.1 s; its icons are free again 1.5 s and its coins 3 s of
// game clock after they left.
constexpr int kFramesPerWave = 100;
// The first frames after a throw, before the earliest icon lands or coin turns into an icon.
constexpr int kFullFlightFrames = 27;

// The run scene of level 3 (build 3), whose prize is 30 coins: 60 icons. It is left at its start,
// before the first tap, so that no fight or finish comes into the frames measured.
class RunScene {
  public:
    RunScene() {
        engine.Module<InputModule>();
        engine.Module<StoreModule>();
        content::RegisterScenes(engine);
        Store::SetInt("fakeLevel", 3);
        Store::SetInt("lastPlayedLevel", 3);
        engine.LoadSceneNow(3);
        engine.HeadlessFrame();
    }

    // The prize's 60 icons and a throw of 20 coins, as a level end starts them.
    void Wave() {
        CurrenciesHandler* wallet = CurrenciesHandler::GetInstance();
        const Vector3 prize = InGameUI::instance->prizeMoneyText->Owner().Parent()->Position();
        for (int i = 0; i < 30; ++i)
            wallet->Spawn2DCurrency(1, CurrencyTypes::Coins, prize, true);
        wallet->Spawn3DCurrency(100, CurrencyTypes::Coins, {0.0f, 2.0f, 0.0f});
    }

    Engine engine{platform::EngineSetup({.seed = 1, .echoLog = false})};
};

void BM_RunSceneFrame(benchmark::State& state) {
    RunScene scene;
    scene.engine.RunFrames(30);
    const long before = AllocationCount();
    for (auto _ : state)
        scene.engine.HeadlessFrame();
    state.counters["allocs/frame"] =
        static_cast<double>(AllocationCount() - before) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_RunSceneFrame)->Repetitions(5)->ReportAggregatesOnly(true);

// Active icons in the flying layer and coins in the air.
std::pair<int, int> InFlight(Engine& engine) {
    int icons = 0;
    for (const auto& icon : engine.ActiveScene().FindObject("FlyingIcons")->Children())
        icons += icon->ActiveSelf() ? 1 : 0;
    const int coins = static_cast<int>(engine.ActiveScene().FindObjectsOfType<Rigidbody>().size());
    return {icons, coins};
}

// Timed: the frames after a level end's throw while all 60 icons and 20 coins are in the air.
// Untimed: the throw's own frame (it also puts the coins back into the physics world) and the
// frames until everything has landed and the pools have freed it again.
void BM_LevelEndFrame(benchmark::State& state) {
    RunScene scene;
    // The pools are filled beyond what is ever busy at once (icons 1.5 s, coins 3 s), then
    // left to free everything.
    CurrenciesHandler* wallet = CurrenciesHandler::GetInstance();
    for (int i = 0; i < 240; ++i)
        wallet->icons.GetAvailableObject()->Owner().SetActive(false);
    for (int i = 0; i < 100; ++i)
        wallet->currencies[0].Get3DObj()->Owner().SetActive(false);
    scene.engine.RunSeconds(4.0);

    long flightAllocations = 0;
    long throwAllocations = 0;
    long throws = 0;
    std::pair<int, int> inFlight{0, 0};
    auto Throw = [&] {
        scene.engine.RunFrames(kFramesPerWave - kFullFlightFrames - 1);
        const long before = AllocationCount();
        scene.Wave();
        scene.engine.HeadlessFrame();
        throwAllocations += AllocationCount() - before;
        ++throws;
    };
    Throw();
    int frame = 0;
    for (auto _ : state) {
        if (frame == kFullFlightFrames) {
            state.PauseTiming();
            inFlight = InFlight(scene.engine);
            Throw();
            frame = 0;
            state.ResumeTiming();
        }
        const long before = AllocationCount();
        scene.engine.HeadlessFrame();
        flightAllocations += AllocationCount() - before;
        ++frame;
    }
    state.counters["allocs/frame"] =
        static_cast<double>(flightAllocations) / static_cast<double>(state.iterations());
    state.counters["allocs/throw"] =
        static_cast<double>(throwAllocations) / static_cast<double>(throws);
    state.counters["icons"] = inFlight.first;
    state.counters["coins"] = inFlight.second;
}
BENCHMARK(BM_LevelEndFrame)->Repetitions(5)->ReportAggregatesOnly(true);

// Prints each run as the console does and, at the end, the level-end frame over the plain one,
// from the medians of the repetitions.
class RatioReporter : public benchmark::ConsoleReporter {
  public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            if (run.aggregate_name == "median")
                times_[run.run_name.function_name] = run.GetAdjustedRealTime();
        }
        ConsoleReporter::ReportRuns(runs);
    }
    void Finalize() override {
        ConsoleReporter::Finalize();
        const auto busy = times_.find("BM_LevelEndFrame");
        const auto idle = times_.find("BM_RunSceneFrame");
        if (busy != times_.end() && idle != times_.end() && idle->second > 0.0) {
            std::printf("level-end frame / run-scene frame: %.2f\n", busy->second / idle->second);
        }
    }

  private:
    std::map<std::string, double> times_;
};

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
