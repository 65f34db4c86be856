// The start-up check of a run layout file against its size: a file of N background pieces and N
// finish rows for N = 10, 100, 1000 and the most a file may list. The time per entry should stay
// flat (linear in the file); `per_entry_ratio` is each size's time per entry against N = 10's.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <map>
#include <string>
#include <vector>

#include "Median.h"
#include "content/run/RunLayout.h"

namespace {

std::string LayoutText(int pieces, int rows) {
    std::string text = R"({"track": [{"x": 0, "z": 0}, {"x": 0, "z": 120}],
  "enemies": [{"at": 30, "parts": [{"name": "head", "hitPoints": 100}]}], "background": [)";
    for (int i = 0; i < pieces; ++i)
        text += std::string(i ? "," : "") + R"({"x": 5, "z": )" + std::to_string(i % 900) + "}";
    text += R"(], "finish": {"speed": 5, "rows": [)";
    for (int i = 0; i < rows; ++i)
        text += std::string(i ? "," : "") + R"({"distance": )" + std::to_string(2 + i * 4) +
                R"(, "blocks": [{"variant": 0}, {"variant": 1, "x": 1}]})";
    return text + R"(], "wallDistance": )" + std::to_string(rows * 4 + 10) + "}}";
}

std::map<int, double> perEntry;  // microseconds per entry, by size

void BM_LayoutCheck(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    const std::string text = LayoutText(n, std::min(n, 200));
    const int entries = n + std::min(n, 200);
    std::vector<double> times;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        const content::RunLayoutResult result = content::ParseRunLayout("levels/b.json", text);
        const auto end = std::chrono::steady_clock::now();
        if (!result.layout) state.SkipWithError(result.error.c_str());
        times.push_back(std::chrono::duration<double, std::micro>(end - start).count());
    }
    perEntry[n] = Median(times) / entries;
    state.counters["entries"] = entries;
    state.counters["median_us"] = Median(times);
    state.counters["per_entry_ratio"] = perEntry[n] / perEntry.begin()->second;
}
BENCHMARK(BM_LayoutCheck)->Arg(10)->Arg(100)->Arg(1000)->Arg(2000)->Iterations(15);

}  // namespace
