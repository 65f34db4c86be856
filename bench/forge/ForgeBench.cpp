// Headless frames of the forge scene restored from a save of 10, 40 and 120 pieces (the board's
// cap, MergeController::kMostPiecesOnTheBoard; five more in the sword's slots): while the pieces
// scale in, fall and settle, and once they rest. Each repetition builds the scene anew; the
// figures are medians over the repetitions, and each size is printed as a ratio to the smallest
// with the growth fitted over the sizes.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "AllocationCounter.h"
#include "Growth.h"
#include "content/Scenes.h"
#include "forge/MergeController.h"
#include "platform/core/Core.h"
#include "platform/input/Input.h"
#include "platform/setup/EngineSetup.h"
#include "platform/store/Store.h"

namespace {

constexpr int kSettleFrames = 1800;  // a minute: even a full board comes to rest
constexpr int kMeasuredFrames = 300;
constexpr int kGrades = 5;  // the pieces are spread evenly over grades 1 to 5
constexpr std::size_t kSlots = 5;

struct Forge {
    std::unique_ptr<platform::Engine> engine;

    explicit Forge(int pieces) {
        engine = std::make_unique<platform::Engine>(
            platform::EngineSetup({.seed = 1, .echoLog = false}));
        engine->Module<platform::InputModule>();
        engine->Module<platform::StoreModule>();
        content::RegisterScenes(*engine);
        platform::Store::SetInt("lastPlayedLevel", 2);
        platform::Store::SetInt("Tutorial", 1);
        for (int grade = 1; grade <= kGrades; ++grade)
            platform::Store::SetInt(MergeController::GemKey(grade),
                                    pieces / kGrades + (grade <= pieces % kGrades ? 1 : 0));
        for (int slot = 1; slot <= static_cast<int>(kSlots); ++slot)
            platform::Store::SetInt("UpgradeGem" + std::to_string(slot), slot + 1);
        engine->LoadSceneNow(2);
    }
};

struct Timings {
    double median = 0.0;
    double worst = 0.0;
    double allocationsPerFrame = 0.0;
};

Timings Measure(Forge& forge, int frameCount) {
    std::vector<double> frames;
    frames.reserve(static_cast<std::size_t>(frameCount));
    const uint64_t before = AllocationCount();
    for (int i = 0; i < frameCount; ++i) {
        const auto start = std::chrono::steady_clock::now();
        forge.engine->HeadlessFrame();
        const auto end = std::chrono::steady_clock::now();
        frames.push_back(std::chrono::duration<double, std::milli>(end - start).count());
    }
    Timings t;
    t.allocationsPerFrame = static_cast<double>(AllocationCount() - before) / frameCount;
    std::sort(frames.begin(), frames.end());
    t.median = frames[frames.size() / 2];
    t.worst = frames.back();
    return t;
}

void BM_ForgeFrames(benchmark::State& state) {
    const int pieces = static_cast<int>(state.range(0));
    Timings settling;
    Timings settled;
    std::size_t restored = 0;
    for (auto _ : state) {
        state.PauseTiming();
        Forge forge(pieces);
        state.ResumeTiming();
        settling = Measure(forge, kSettleFrames);
        settled = Measure(forge, kMeasuredFrames);
        restored = MergeController::instance->gemList.size() - kSlots;
    }
    state.counters["pieces"] = pieces;
    // What the board took of the save: it restores at most MergeController::kMostPiecesOnTheBoard.
    state.counters["restored"] = static_cast<double>(restored);
    state.counters["settling_median_ms"] = settling.median;
    state.counters["settling_worst_ms"] = settling.worst;
    state.counters["settled_median_ms"] = settled.median;
    state.counters["settled_worst_ms"] = settled.worst;
    state.counters["settled_allocs/frame"] = settled.allocationsPerFrame;
}

// Prints, after the table, each size's medians over the repetitions as a ratio to the smallest.
class SweepReporter : public benchmark::ConsoleReporter {
  public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            if (run.aggregate_name != "median") continue;
            const auto pieces = run.counters.find("pieces");
            if (pieces == run.counters.end()) continue;
            Row& row = rows_[static_cast<int>(pieces->second.value)];
            for (const char* name : kFigures)
                row[name] = run.counters.at(name).value;
        }
        ConsoleReporter::ReportRuns(runs);
    }
    void Finalize() override {
        ConsoleReporter::Finalize();
        if (rows_.empty()) return;
        const Row& smallest = rows_.begin()->second;
        std::printf("medians of the repetitions, and their ratio to %d pieces:\n",
                    rows_.begin()->first);
        for (const auto& [pieces, row] : rows_) {
            std::printf("%4d pieces:", pieces);
            for (const char* name : kFigures)
                std::printf("  %s %.3f (x%.2f)", name, row.at(name),
                            row.at(name) / smallest.at(name));
            std::printf("\n");
        }
        std::printf("growth exponent over the sizes:");
        for (const char* name : kFigures) {
            std::vector<std::pair<double, double>> points;
            for (const auto& [pieces, row] : rows_)
                points.emplace_back(pieces, row.at(name));
            std::printf("  %s %.2f", name, GrowthExponent(points));
        }
        std::printf("\n");
    }

  private:
    using Row = std::map<std::string, double>;
    static constexpr const char* kFigures[] = {"settling_median_ms", "settling_worst_ms",
                                               "settled_median_ms", "settled_worst_ms"};
    std::map<int, Row> rows_;
};

}  // namespace

BENCHMARK(BM_ForgeFrames)
    ->ArgName("pieces")
    ->Arg(10)
    ->Arg(40)
    ->Arg(MergeController::kMostPiecesOnTheBoard)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    SweepReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
