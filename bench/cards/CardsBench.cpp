// The armory against the forge (build 2): the time and the heap allocations to open the scene (24
// tiles and their pictures) and the median and worst headless frame once open; drawing N pack
// cards against N plain random numbers, for N = 10, 100, 1000, with the growth over N. Ratios are
// of medians over repetitions in the same run.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <vector>

#include "AllocationCounter.h"
#include "GrowthReporter.h"
#include "Median.h"
#include "cards/CardsHandler.h"
#include "content/SceneNumbers.h"
#include "content/Scenes.h"
#include "platform/core/Core.h"
#include "platform/input/Input.h"
#include "platform/setup/EngineSetup.h"
#include "platform/store/Store.h"

namespace {

// Odd, so that Median returns the true middle: index 3 of 7 sorted samples.
constexpr int kRepetitions = 7;
constexpr int kMeasuredFrames = 150;

// Registers the scenes but loads none, so that callers can time the load themselves. The tutorial
// value is stored before any scene is built.
std::unique_ptr<platform::Engine> NewEngine() {
    auto engine =
        std::make_unique<platform::Engine>(platform::EngineSetup({.seed = 1, .echoLog = false}));
    engine->Module<platform::InputModule>().SetScreenSize(540, 960);
    engine->Module<platform::StoreModule>();
    content::RegisterScenes(*engine);
    platform::Store::SetInt("Tutorial", 1);
    return engine;
}

double Micros(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start)
        .count();
}

struct Open {
    double us = 0.0;  // median time to build the scene and run its first frame
    // The count of the last repetition, not a median.
    uint64_t allocations = 0;
};

// Each repetition gets a new engine, so the scene is never opened in one that has already built
// it. Making the engine happens before the clock starts.
Open OpenTime(int build) {
    std::vector<double> times;
    uint64_t allocations = 0;
    for (int i = 0; i < kRepetitions; ++i) {
        auto engine = NewEngine();
        const uint64_t before = AllocationCount();
        const auto start = std::chrono::steady_clock::now();
        engine->LoadSceneNow(build);
        engine->HeadlessFrame();
        times.push_back(Micros(start));
        allocations = AllocationCount() - before;
    }
    return {Median(times), allocations};
}

// Times are in microseconds; the allocations are a mean over the measured frames.
struct Frames {
    double median = 0.0;
    double worst = 0.0;
    double allocationsPerFrame = 0.0;
};

Frames FrameTimes(int build) {
    auto engine = NewEngine();
    engine->LoadSceneNow(build);
    // Two seconds pass first, so that the load and the scene's first frames stay out of the
    // samples.
    engine->RunSeconds(2.0);
    std::vector<double> times;
    const uint64_t before = AllocationCount();
    for (int i = 0; i < kMeasuredFrames; ++i) {
        const auto start = std::chrono::steady_clock::now();
        engine->HeadlessFrame();
        times.push_back(Micros(start));
    }
    Frames f;
    f.allocationsPerFrame = static_cast<double>(AllocationCount() - before) / kMeasuredFrames;
    // Needs at least one sample, so kMeasuredFrames must stay above zero.
    f.worst = *std::max_element(times.begin(), times.end());
    f.median = Median(times);
    return f;
}

// Measures both scenes in the same pass, so the ratios compare figures from one run. They are
// armory over forge: 12 ms against 8 ms gives 1.5, and above 1 the armory is slower.
void BM_ArmoryOpenAndFrame(benchmark::State& state) {
    const int forge = 2;
    for (auto _ : state) {
        const Open forgeOpen = OpenTime(forge);
        const Open armoryOpen = OpenTime(content::kArmoryBuildNumber);
        const Frames forgeFrames = FrameTimes(forge);
        const Frames armoryFrames = FrameTimes(content::kArmoryBuildNumber);
        state.counters["armory_open_ms"] = armoryOpen.us / 1000.0;
        state.counters["open_allocs"] = static_cast<double>(armoryOpen.allocations);
        state.counters["forge_open_ms"] = forgeOpen.us / 1000.0;
        state.counters["open_vs_forge"] = armoryOpen.us / forgeOpen.us;
        state.counters["frame_median_us"] = armoryFrames.median;
        state.counters["frame_worst_us"] = armoryFrames.worst;
        state.counters["median_vs_forge"] = armoryFrames.median / forgeFrames.median;
        state.counters["allocs/frame"] = armoryFrames.allocationsPerFrame;
    }
}

void BM_PackDraws(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    auto engine = NewEngine();
    engine->LoadSceneNow(content::kArmoryBuildNumber);
    // The scene is loaded and has run a frame before the handler is fetched from it.
    engine->HeadlessFrame();
    auto* cards = Wexa::Cards::CardsHandler::GetInstance();
    for (auto _ : state) {
        std::vector<double> draws;
        std::vector<double> plain;
        // The n draws are timed as one block, which spreads the cost of reading the clock over
        // them. Draws and plain numbers alternate, so a slow spell of the machine tends to touch
        // both.
        for (int r = 0; r < kRepetitions; ++r) {
            auto start = std::chrono::steady_clock::now();
            int sum = 0;
            for (int i = 0; i < n; ++i)
                sum += cards->GetRandomCardIndex();
            draws.push_back(Micros(start));
            start = std::chrono::steady_clock::now();
            float total = 0.0f;
            for (int i = 0; i < n; ++i)
                total += platform::Random::Range(-1.0f, 1.0f);
            plain.push_back(Micros(start));
            // Using the sums keeps the compiler from dropping the loops whose results nothing else
            // reads.
            benchmark::DoNotOptimize(sum);
            benchmark::DoNotOptimize(total);
        }
        // The time of the whole batch of n, not of one draw, so it is expected to rise with n.
        // Each iteration overwrites the counters, and the last one's values stay.
        state.counters["draws_us"] = Median(draws);
        // The floor of 0.001 microseconds avoids dividing by zero when the clock reads no time for
        // a short plain loop; draws of 2 microseconds would then give 2000.
        state.counters["vs_plain_random"] = Median(draws) / std::max(Median(plain), 1e-3);
    }
}

}  // namespace

// One iteration is enough because OpenTime and FrameTimes take their own repeated samples.
BENCHMARK(BM_ArmoryOpenAndFrame)->Unit(benchmark::kMillisecond)->Iterations(1);
// The growth fit needs at least two sizes; these three are a factor of ten apart.
BENCHMARK(BM_PackDraws)->Arg(10)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond)->Iterations(3);

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    // Both names must match the benchmark function and its counter exactly, or the reporter
    // collects no samples and prints no growth line.
    GrowthReporter reporter({{"BM_PackDraws", "draws_us"}});
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
