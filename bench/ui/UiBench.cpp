// Cost of the interface in a frame with 1,000 buttons (each with a label): layout alone, layout
// with a tap routed every frame, and a raycast, against an empty frame and a plain loop over the
// same rectangles; heap allocations in a steady frame (counted by the replaced operator new).
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>
#include <string>
#include <vector>

#include "AllocationCounter.h"
#include "platform/core/Core.h"
#include "platform/input/Input.h"
#include "platform/setup/EngineSetup.h"
#include "platform/ui/Ui.h"

using namespace platform;

namespace {

// Multiplied by kButtonsPerPanel this gives the 1,000 buttons; with a label each, the 2,000 rects
// of the plain loop.
constexpr int kPanels = 20;
constexpr int kButtonsPerPanel = 50;

// 20 panels of 50 buttons in grids of 5 columns, on a 1080 x 2400 phone canvas.
struct Screenful {
    // Declared before input, which is initialised from it; members are built in this order and
    // destroyed in reverse.
    Engine engine{platform::EngineSetup({.seed = 1, .echoLog = false})};
    InputModule& input = engine.Module<InputModule>();
    int clicks = 0;
    Canvas* canvas = nullptr;

    Screenful() {
        input.SetScreenSize(1080, 2400);
        canvas = Canvas::Create("Canvas");
        canvas->GetComponent<CanvasScaler>()->referenceResolution = {2560.0f, 1440.0f};
        for (int p = 0; p < kPanels; ++p) {
            RectTransform* panel = RectTransform::Create("Panel", &canvas->Owner());
            // Panels step down by 240 units and are 230 high, which leaves a gap of 10: panel 0
            // sits at 2400, panel 19 at -2160.
            panel->Place({0.0f, 2400.0f - 240.0f * static_cast<float>(p)}, {2400.0f, 230.0f});
            auto* grid = panel->Owner().AddComponent<GridLayout>();
            // Five cells of 460 with four gaps of 10 take 2340 of the panel's 2400 width; ten rows
            // of 20 with nine gaps of 2 take 218 of its 230 height.
            grid->cellSize = {460.0f, 20.0f};
            grid->spacing = {10.0f, 2.0f};
            grid->columns = 5;
            grid->fitHeight = false;
            for (int b = 0; b < kButtonsPerPanel; ++b) {
                RectTransform* rect = RectTransform::Create("Button", &panel->Owner());
                rect->Owner().AddComponent<Image>();
                // The handler holds this object's address, so a Screenful must stay where it was
                // built; the benchmarks keep it as a local.
                rect->Owner().AddComponent<Button>()->onClick += [this] { ++clicks; };
                RectTransform* label = RectTransform::Create("Label", &rect->Owner());
                label->Stretch();
                label->Owner().AddComponent<Text>()->text = "Buy";
            }
        }
        // Lets the new objects and their layout settle before a benchmark starts to measure.
        engine.RunFrames(3);
    }
};

// The same 2,000 rects as flat data: anchors, sizes and a point test, nothing else.
struct FlatRect {
    Vector2 anchor, pivot, position, size;
};

// The floor for the other figures: an engine with the input module and no scene objects.
void BM_EmptyFrame(benchmark::State& state) {
    Engine engine{platform::EngineSetup({.seed = 1, .echoLog = false})};
    engine.Module<InputModule>();
    for (auto _ : state)
        engine.HeadlessFrame();
}
BENCHMARK(BM_EmptyFrame);

void BM_PlainLoopOverTheRects(benchmark::State& state) {
    std::vector<FlatRect> rects(kPanels * kButtonsPerPanel * 2);
    for (std::size_t i = 0; i < rects.size(); ++i)
        rects[i] = {{0.5f, 0.5f}, {0.5f, 0.5f}, {float(i % 97), float(i % 89)}, {460.0f, 20.0f}};
    // 5688.9 is 2560 * 2400 / 1080, the reference width carried to the screen's aspect ratio.
    const Vector2 parent(2560.0f, 5688.9f);
    const Vector2 point(540.0f, 1200.0f);
    for (auto _ : state) {
        int hits = 0;
        for (const FlatRect& r : rects) {
            // An anchor of 0.5 adds nothing, so positions count from the parent's centre. Rect 96
            // at (96, 7) has its lower left corner at (-134, -3) and its right edge at 326; x =
            // 540 lies beyond it and adds 0.
            const Vector2 centre = parent * (r.anchor - 0.5f) + r.position;
            const Vector2 min = centre - r.pivot * r.size;
            hits += point.x >= min.x && point.y >= min.y && point.x <= min.x + r.size.x &&
                    point.y <= min.y + r.size.y;
        }
        benchmark::DoNotOptimize(hits);
    }
}
BENCHMARK(BM_PlainLoopOverTheRects);

// The same objects with the canvas switched off: the engine's own cost of their components.
void BM_FrameWithTheCanvasOff(benchmark::State& state) {
    Screenful ui;
    ui.canvas->SetEnabled(false);
    // One untimed frame absorbs the work of switching the canvas off.
    ui.engine.HeadlessFrame();
    for (auto _ : state)
        ui.engine.HeadlessFrame();
}
BENCHMARK(BM_FrameWithTheCanvasOff);

void BM_FrameWithLayout(benchmark::State& state) {
    Screenful ui;
    const long before = AllocationCount();
    // Counted by hand so that the divisor matches the frames run between the two allocation
    // readings.
    long frames = 0;
    for (auto _ : state) {
        ui.engine.HeadlessFrame();
        ++frames;
    }
    state.counters["allocs_per_frame"] =
        static_cast<double>(AllocationCount() - before) / static_cast<double>(frames);
}
BENCHMARK(BM_FrameWithLayout);

void BM_FrameWithATap(benchmark::State& state) {
    Screenful ui;
    const Vector2 point(540.0f, 1300.0f);
    // A first tap outside the measurement, so that what the first routed tap sets up is not
    // counted as a steady cost.
    ui.input.PointerDown(point.x, point.y);
    ui.input.PointerUp(point.x, point.y);
    ui.engine.HeadlessFrame();
    const long before = AllocationCount();
    long frames = 0;
    for (auto _ : state) {
        // Press and release are both handed over before the frame, so one frame handles the whole
        // tap.
        ui.input.PointerDown(point.x, point.y);
        ui.input.PointerUp(point.x, point.y);
        ui.engine.HeadlessFrame();
        ++frames;
    }
    state.counters["allocs_per_frame"] =
        static_cast<double>(AllocationCount() - before) / static_cast<double>(frames);
    // The warm-up tap also raised the counter, hence the 1 taken off: 1001 clicks over 1000 frames
    // give 1.0, meaning each tap reached a button.
    state.counters["clicks_per_frame"] =
        static_cast<double>(ui.clicks - 1) / static_cast<double>(frames);
}
BENCHMARK(BM_FrameWithATap);

void BM_Raycast(benchmark::State& state) {
    Screenful ui;
    UiModule& module = *ui.engine.GetModule<UiModule>();
    // No frame runs in this loop; each raycast works on the layout left by the constructor's
    // frames.
    for (auto _ : state)
        benchmark::DoNotOptimize(module.Raycast({540.0f, 1300.0f}));
}
BENCHMARK(BM_Raycast);

void BM_DrawList(benchmark::State& state) {
    Screenful ui;
    UiModule& module = *ui.engine.GetModule<UiModule>();
    std::vector<UiDrawItem> items;
    // This first call grows the vector. Later clear() calls keep its capacity, so the counted runs
    // can reuse the storage.
    module.CollectDrawList(items);
    const long before = AllocationCount();
    long runs = 0;
    for (auto _ : state) {
        items.clear();
        module.CollectDrawList(items);
        ++runs;
    }
    state.counters["items"] = static_cast<double>(items.size());
    state.counters["allocs_per_run"] =
        static_cast<double>(AllocationCount() - before) / static_cast<double>(runs);
}
BENCHMARK(BM_DrawList);

}  // namespace

BENCHMARK_MAIN();
