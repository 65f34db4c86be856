// N coins thrown together in a run scene (N = 20, 200, 1000), twenty from each of N / 20 places
// along the track as deaths and level ends throw them: the frame of the throw, and every frame
// until the last coin has turned into an icon and landed on the counter, against the same frames
// with nothing thrown; heap allocations per frame of the flight once the pools hold the coins.
// And the same throws all from one place, a pile in which every coin starts inside every other.
// Medians over repetitions, and the growth of the coins' cost over N.
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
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
#include "shell/InGameUI.h"

namespace {

constexpr int kCoinsAPlace = 20;  // the most one throw makes
constexpr float kPlaceSpacing = 5.0f;
// A coin turns into an icon within 1.6 s and its icon lands 0.5 s later.
constexpr int kFlightFrames = 75;

struct Run {
    std::unique_ptr<platform::Engine> engine;

    explicit Run(int coins) {
        engine = std::make_unique<platform::Engine>(
            platform::EngineSetup({.seed = 1, .echoLog = false}));
        const int places = coins / kCoinsAPlace;
        content::RunLayout layout;
        const float length = 40.0f + kPlaceSpacing * static_cast<float>(places);
        layout.track = {{0, 0, 0}, {0, 0, length * 0.5f}, {0, 0, length}};
        layout.finish.rows = {{.distance = 6.0f, .blocks = {{.variant = 0}}}};
        layout.finish.wallDistance = 12.0f;
        engine->RegisterScene(1, "Run", [layout](platform::Scene&) {
            content::BuildRunStage(content::BuildShell(false), layout);
        });
        platform::Store::SetInt("lastPlayedLevel", 1);
        engine->LoadSceneNow(1);
        engine->HeadlessFrame();
        CurrenciesHandler::GetInstance()->Prepare3DCurrency(CurrencyTypes::Coins, coins);
        engine->HeadlessFrame();
    }

    void Throw(int coins, bool onePlace) {
        CurrenciesHandler* wallet = CurrenciesHandler::GetInstance();
        for (int throwing = 0; throwing < coins / kCoinsAPlace; ++throwing) {
            const float place = onePlace ? 0.0f : static_cast<float>(throwing);
            const platform::Vector3 at(0.0f, 2.0f, 10.0f + kPlaceSpacing * place);
            wallet->Spawn3DCurrency(kCoinsAPlace, CurrencyTypes::Coins, at, false);
        }
    }
};

double Millis(std::chrono::steady_clock::time_point from) {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - from)
        .count();
}

struct Flight {
    double throwMs = 0.0;  // the throw and the frame after it
    double totalMs = 0.0;  // the throw and every frame of the flight
    double allocationsPerFrame = 0.0;
};

// With coins > 0, throws them; then runs the frames of their flight.
Flight Measure(Run& run, int coins, bool onePlace) {
    Flight flight;
    uint64_t before = AllocationCount();
    const auto start = std::chrono::steady_clock::now();
    if (coins > 0) run.Throw(coins, onePlace);
    run.engine->HeadlessFrame();
    flight.throwMs = Millis(start);
    before = AllocationCount();
    for (int i = 0; i < kFlightFrames; ++i)
        run.engine->HeadlessFrame();
    flight.totalMs = Millis(start);
    flight.allocationsPerFrame = static_cast<double>(AllocationCount() - before) / kFlightFrames;
    return flight;
}

void MeasureThrows(benchmark::State& state, bool onePlace) {
    const int coins = static_cast<int>(state.range(0));
    std::vector<double> throws, totals, idles;
    double allocations = 0.0;
    for (auto _ : state) {
        state.PauseTiming();
        {
            Run idle(coins);
            idles.push_back(Measure(idle, 0, onePlace).totalMs);
        }
        Run run(coins);
        // A first throw fills the pools of icons, as the first level end does; its coins are
        // free again three seconds after they were thrown.
        Measure(run, coins, onePlace);
        run.engine->RunFrames(30);
        state.ResumeTiming();
        const Flight flight = Measure(run, coins, onePlace);
        throws.push_back(flight.throwMs);
        totals.push_back(flight.totalMs);
        allocations = flight.allocationsPerFrame;
    }
    state.counters["coins"] = coins;
    state.counters["throw_ms"] = Median(throws);
    state.counters["flight_ms"] = Median(totals);
    state.counters["idle_ms"] = Median(idles);
    state.counters["coins_ms"] = Median(totals) - Median(idles);
    state.counters["allocs/frame"] = allocations;
}

void Sweep(benchmark::internal::Benchmark* b) {
    b->Arg(20)->Arg(200)->Arg(1000)->Unit(benchmark::kMillisecond)->Iterations(1);
    b->Repetitions(5)->ReportAggregatesOnly(true);
}

void BM_CoinsThrownTogether(benchmark::State& state) {
    MeasureThrows(state, false);
}
BENCHMARK(BM_CoinsThrownTogether)->Apply(Sweep);

void BM_CoinsThrownFromOnePlace(benchmark::State& state) {
    MeasureThrows(state, true);
}
BENCHMARK(BM_CoinsThrownFromOnePlace)->Apply(Sweep);

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    GrowthReporter reporter({{"BM_CoinsThrownTogether", "coins_ms"},
                             {"BM_CoinsThrownTogether", "throw_ms"},
                             {"BM_CoinsThrownFromOnePlace", "coins_ms"}});
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
