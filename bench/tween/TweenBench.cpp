// Costs of the tween engine: a frame of 10,000 out-quad float tweens against the same tweens in
// tweeny, heap allocations in a running frame (counted by the allocation counter of bench/common)
// and the cost of creating a tween. The ratios to the baseline are printed after the table.
#include <benchmark/benchmark.h>

#include <tweeny/tweeny.h>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <new>
#include <string>
#include <vector>

#include "AllocationCounter.h"
#include "platform/core/Core.h"
#include "platform/setup/EngineSetup.h"
#include "platform/tween/Tween.h"

using namespace platform;

namespace {

constexpr int kTweens = 10000;
// Long enough that no tween ends while it is measured.
constexpr float kDuration = 100000.0f;

void StartFloatTweens(std::vector<float>& values) {
    for (float& value : values) {
        float* v = &value;
        Tween::To([v] { return *v; }, [v](float x) { *v = x; }, 1.0f, kDuration);
    }
}

void BM_TweenFrame10kFloats(benchmark::State& state) {
    Engine engine(platform::EngineSetup({.seed = 1, .echoLog = false}));
    std::vector<float> values(kTweens, 0.0f);
    StartFloatTweens(values);
    engine.HeadlessFrame();
    for (auto _ : state) {
        engine.HeadlessFrame();
        benchmark::DoNotOptimize(values.data());
    }
    state.SetItemsProcessed(state.iterations() * kTweens);
}
BENCHMARK(BM_TweenFrame10kFloats);

// The baseline: the same out-quad tweens of a float in tweeny, stepped by one 1/30 s frame each.
void BM_TweenyStep10kFloats(benchmark::State& state) {
    std::vector<float> values(kTweens, 0.0f);
    std::vector<tweeny::tween<float>> tweens;
    tweens.reserve(kTweens);
    const auto milliseconds = static_cast<uint32_t>(kDuration * 1000.0f);
    for (int i = 0; i < kTweens; ++i) {
        tweens.push_back(
            tweeny::from(0.0f).to(1.0f).during(milliseconds).via(tweeny::easing::quadraticOut));
    }
    for (auto _ : state) {
        for (int i = 0; i < kTweens; ++i)
            values[i] = tweens[i].step(int32_t{33});
        benchmark::DoNotOptimize(values.data());
    }
    state.SetItemsProcessed(state.iterations() * kTweens);
}
BENCHMARK(BM_TweenyStep10kFloats);

// Floats, moves, a looping spin, punches, a shake and a sequence all running; none created.
void BM_RunningFrameAllocations(benchmark::State& state) {
    Engine engine(platform::EngineSetup({.seed = 1, .echoLog = false}));
    std::vector<float> values(kTweens, 0.0f);
    StartFloatTweens(values);
    std::vector<SceneObject*> objects;
    for (int i = 0; i < 100; ++i)
        objects.push_back(SceneObject::Create("O"));
    for (SceneObject* o : objects) {
        Tween::Move(o, {1, 2, 3}, kDuration);
        Tween::LocalRotate(o, {0, 359.9f, 0}, 2.0f, RotateMode::FastBeyond360).SetLoops(-1);
        Tween::PunchScale(o, {1, 1, 1}, 0.5f, 3, 1.0f).SetLoops(-1);
    }
    Tween::ShakePosition(objects[0], 0.3f, 3.0f, 10, 90.0f, false, true).SetLoops(-1);
    float weight = 0.0f;
    Tween::Sequence()
        .Append(Tween::To([&] { return weight; }, [&](float v) { weight = v; }, 0.5f, 0.2f))
        .AppendInterval(0.2f)
        .Append(Tween::To([&] { return weight; }, [&](float v) { weight = v; }, 0.0f, 0.2f))
        .SetLoops(-1);
    engine.RunFrames(3);
    long frames = 0;
    const long before = AllocationCount();
    for (auto _ : state) {
        engine.HeadlessFrame();
        ++frames;
    }
    state.counters["allocs_per_frame"] =
        static_cast<double>(AllocationCount() - before) / static_cast<double>(frames);
}
BENCHMARK(BM_RunningFrameAllocations);

void BM_CreateTween(benchmark::State& state) {
    Engine engine(platform::EngineSetup({.seed = 1, .echoLog = false}));
    float value = 0.0f;
    float* v = &value;
    int created = 0;
    for (auto _ : state) {
        Tween::To([v] { return *v; }, [v](float x) { *v = x; }, 1.0f, 0.0f).SetEase(Ease::OutBack);
        if (++created == 1000) {
            state.PauseTiming();
            engine.HeadlessFrame();  // zero-length tweens end at once and return to the pool
            created = 0;
            state.ResumeTiming();
        }
    }
}
BENCHMARK(BM_CreateTween);

void BM_CreateMoveTween(benchmark::State& state) {
    Engine engine(platform::EngineSetup({.seed = 1, .echoLog = false}));
    SceneObject* object = SceneObject::Create("O");
    int created = 0;
    for (auto _ : state) {
        Tween::MoveY(object, 4.0f, 0.0f);
        if (++created == 1000) {
            state.PauseTiming();
            engine.HeadlessFrame();
            created = 0;
            state.ResumeTiming();
        }
    }
}
BENCHMARK(BM_CreateMoveTween);

// Keeps each run's time per item so the ratios can be printed after the table.
class RatioReporter : public benchmark::ConsoleReporter {
  public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            const auto items = run.counters.find("items_per_second");
            nanoseconds[run.benchmark_name()] =
                items != run.counters.end() && items->second.value > 0.0
                    ? 1e9 / items->second.value
                    : run.GetAdjustedRealTime();
        }
    }
    std::map<std::string, double> nanoseconds;
};

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    const auto& ns = reporter.nanoseconds;
    const auto ours = ns.find("BM_TweenFrame10kFloats");
    const auto theirs = ns.find("BM_TweenyStep10kFloats");
    if (ours != ns.end() && theirs != ns.end()) {
        std::printf("update per tween per frame: %.2f ns (tweeny %.2f ns), ratio %.2f\n",
                    ours->second, theirs->second, ours->second / theirs->second);
    }
    benchmark::Shutdown();
    return 0;
}
