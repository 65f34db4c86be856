// The cost of sim's store line by the number of keys, against a plain loop that prints the same
// members: the line must grow with the keys as the loop does, not with their square.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <sstream>
#include <string>

#include "app/SimOutput.h"

namespace {

platform::StoreValues Keys(int count) {
    platform::StoreValues values;
    for (int i = 0; i < count; ++i)
        values.emplace("Gem" + std::to_string(i), platform::StoreValue(i));
    return values;
}

void BM_StoreLine(benchmark::State& state) {
    const platform::StoreValues values = Keys(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        std::ostringstream text;
        app::SimOutput output(text);
        output.Store(values);
        benchmark::DoNotOptimize(text.str().size());
    }
}
BENCHMARK(BM_StoreLine)->RangeMultiplier(10)->Range(10, 100000)->Repetitions(5);

// The baseline: the same members printed by hand.
void BM_PlainLoop(benchmark::State& state) {
    const platform::StoreValues values = Keys(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        std::string line = R"({"t":0.0,"kind":"store","values":{)";
        char member[96];
        for (const auto& [key, value] : values) {
            std::snprintf(member, sizeof member, R"("%s":{"type":"int","value":%d},)", key.c_str(),
                          std::get<int32_t>(value));
            line += member;
        }
        line += "}}";
        benchmark::DoNotOptimize(line.size());
    }
}
BENCHMARK(BM_PlainLoop)->RangeMultiplier(10)->Range(10, 100000)->Repetitions(5);

// Prints, per size, the median time of the line over the median of the loop.
class RatioReporter : public benchmark::ConsoleReporter {
  public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            if (run.aggregate_name == "median")
                medians_[run.run_name.function_name + "/" + run.run_name.args] =
                    run.GetAdjustedRealTime();
        }
        ConsoleReporter::ReportRuns(runs);
    }
    void Finalize() override {
        ConsoleReporter::Finalize();
        for (int keys = 10; keys <= 100000; keys *= 10) {
            const std::string line = "BM_StoreLine/" + std::to_string(keys);
            const std::string loop = "BM_PlainLoop/" + std::to_string(keys);
            if (!medians_.count(line) || !medians_.count(loop)) continue;
            std::printf("store line / plain loop, %6d keys: %.2f (line %.3f us per key)\n", keys,
                        medians_[line] / medians_[loop], medians_[line] / keys / 1000.0);
        }
    }

  private:
    std::map<std::string, double> medians_;  // nanoseconds per iteration
};

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
