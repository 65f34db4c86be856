/*
 * Replays a scenario's input script through a headless engine and turns what each frame costs into
 * benchmark counters. PlayThrough runs the script once and files every frame's time and heap
 * allocations under a scene visit; SteadyFramesOf pools the visits of one build without their
 * first second; ReportPlayedScene repeats both once per iteration and publishes the figures. A
 * visit's times and allocation counts sit in parallel vectors, so they must be pushed together.
 */
#include "PlayThrough.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <fstream>
#include <iostream>
#include <sstream>

#include <benchmark/benchmark.h>

#include "AllocationCounter.h"
#include "Median.h"
#include "app/InputScript.h"
#include "app/ScriptFeed.h"
#include "app/ScriptPlayer.h"
#include "app/SimOptions.h"
#include "app/SimOutput.h"
#include "content/Scenes.h"
#include "platform/core/Engine.h"
#include "platform/setup/EngineSetup.h"

namespace {

// Turns the script's seconds into frames and frame numbers into output time, and sets how many
// entries SteadyFramesOf skips, so a change moves all three.
constexpr int kFramesPerSecond = 30;

// Counts the scenes built, so that each frame is given to the scene it ran in.
class SceneBuilds final : public platform::EngineModule {
  public:
    void OnSceneBuilt() override { ++built; }
    // Only grows: PlayThrough compares it before and after a frame, so it needs no reset after the
    // launch's build.
    int built = 0;
};

// The options of the script's first line, "# sim: ...", without its save file.
std::vector<std::string> OptionsOf(const std::string& firstLine) {
    std::vector<std::string> args;
    const std::string prefix = "# sim:";
    // Searching at position 0 only makes this a starts-with test; without the prefix the list is
    // empty.
    if (firstLine.rfind(prefix, 0) != 0) return args;
    std::istringstream words(firstLine.substr(prefix.size()));
    for (std::string word; words >> word;) {
        // The option's value goes with it: "--save x --y 3" leaves "--y" and "3". If the line ends
        // after "--save", the read fails and the loop ends too.
        if (word == "--save") {
            words >> word;
            continue;
        }
        args.push_back(word);
    }
    return args;
}

double Since(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start)
        .count();
}

}  // namespace

std::vector<ScenePlay> PlayThrough(const std::string& name) {
    const std::string path = std::string(FS_SCENARIOS) + "/" + name + ".input";
    std::ifstream file(path);
    if (!file) {
        std::cerr << path << ": cannot be read\n";
        std::exit(1);
    }
    std::string firstLine;
    std::getline(file, firstLine);
    const app::SimOptionsResult parsed = app::ParseSimOptions(OptionsOf(firstLine));
    const app::SimOptions& options = parsed.options;
    // On an empty file getline sets failbit, and seekg does nothing on a failed stream, so the
    // flags are cleared first. The script is then parsed from the top.
    file.clear();
    file.seekg(0);
    // Needs the screen size, which is why the options are parsed first; the errors of both are
    // checked together below.
    app::ParsedScript script =
        app::ParseInputScript(file, options.screenWidth, options.screenHeight);
    if (!parsed.error.empty() || !script.errors.empty()) {
        std::cerr << path << ": cannot be played\n";
        std::exit(1);
    }

    std::ostringstream ignored;
    app::SimOutput output(ignored);
    platform::Engine engine{platform::EngineSetup({.seed = options.seed,
                                                   .echoLog = false,
                                                   .screenWidth = options.screenWidth,
                                                   .screenHeight = options.screenHeight})};
    SceneBuilds& builds = engine.AddModule<SceneBuilds>();
    content::RegisterScenes(engine);
    app::ScriptFeed feed(std::move(script.commands));
    app::ScriptPlayer player(feed, output);

    std::vector<ScenePlay> plays;
    auto start = std::chrono::steady_clock::now();
    uint64_t before = AllocationCount();
    engine.LoadSceneNow(options.scene);
    // The launch opens the first visit, so plays.back() is valid from frame 1 on.
    plays.push_back({.build = options.scene,
                     .loadUs = Since(start),
                     .loadAllocations = AllocationCount() - before});
    bool firstFrame = true;
    // Rounding keeps a product just under a whole number from losing a frame; 2.5 seconds give 75
    // frames.
    const auto frames = static_cast<int64_t>(std::llround(options.seconds * kFramesPerSecond));
    for (int64_t frame = 1; frame <= frames; ++frame) {
        output.SetTime(static_cast<double>(frame) / kFramesPerSecond);
        player.BeforeFrame(frame);
        const int built = builds.built;
        // The clock and the count cover the engine's frame, not the player's steps before and
        // after it.
        start = std::chrono::steady_clock::now();
        before = AllocationCount();
        engine.HeadlessFrame();
        const double us = Since(start);
        const uint64_t allocations = AllocationCount() - before;
        // The push below may reallocate plays and leave this reference dangling, so the branch
        // that pushes must not use it.
        ScenePlay& scene = plays.back();
        // Comparing build counts rather than build indices lets a reload of the same scene open a
        // new visit. The frame is charged to the new scene's load, not to the frames of the scene
        // it left.
        if (builds.built != built) {
            plays.push_back({.build = engine.ActiveScene().BuildIndex(),
                             .loadUs = us,
                             .loadAllocations = allocations});
            firstFrame = true;
        } else if (firstFrame) {
            scene.loadUs += us;
            scene.loadAllocations += allocations;
            firstFrame = false;
        } else {
            scene.frameUs.push_back(us);
            scene.frameAllocations.push_back(allocations);
        }
        if (player.AfterFrame()) break;
    }
    return plays;
}

SteadyFrames SteadyFramesOf(const std::vector<ScenePlay>& plays, int build) {
    SteadyFrames steady;
    for (const ScenePlay& play : plays) {
        if (play.build != build) continue;
        ++steady.visits;
        steady.worstLoadUs = std::max(steady.worstLoadUs, play.loadUs);
        steady.mostLoadAllocations = std::max(steady.mostLoadAllocations, play.loadAllocations);
        // Index 0 is the visit's second frame, so starting at 29 drops 30 frames with the first. A
        // visit with 45 entries adds 16; one with 29 or fewer adds none, yet its visit and load
        // still count.
        for (std::size_t i = kFramesPerSecond - 1; i < play.frameUs.size(); ++i) {
            steady.frameUs.push_back(play.frameUs[i]);
            const uint64_t allocations = play.frameAllocations[i];
            steady.frameAllocations.push_back(static_cast<double>(allocations));
            steady.allocations += allocations;
            steady.framesAllocating += allocations > 0 ? 1 : 0;
            steady.mostInAFrame = std::max(steady.mostInAFrame, allocations);
        }
    }
    return steady;
}

void ReportPlayedScene(benchmark::State& state, const std::string& name, int build) {
    std::vector<double> medians, p99s, worsts, loads;
    // Outlives the loop because the counts reported below come from the last iteration, while the
    // times are medians over all iterations.
    SteadyFrames steady;
    for (auto _ : state) {
        steady = SteadyFramesOf(PlayThrough(name), build);
        // Median and Percentile need at least one sample, and the frame count is a divisor below.
        if (steady.frameUs.empty()) {
            state.SkipWithError("the script plays no second of that scene");
            return;
        }
        medians.push_back(Median(steady.frameUs));
        p99s.push_back(Percentile(steady.frameUs, 0.99));
        // A fraction of 1.0 gives the last rank, which is the maximum.
        worsts.push_back(Percentile(steady.frameUs, 1.0));
        loads.push_back(steady.worstLoadUs);
    }
    state.counters["visits"] = steady.visits;
    state.counters["frames"] = static_cast<double>(steady.frameUs.size());
    state.counters["median_us"] = Median(medians);
    state.counters["p99_us"] = Median(p99s);
    state.counters["worst_us"] = Median(worsts);
    state.counters["allocs/frame"] =
        static_cast<double>(steady.allocations) / static_cast<double>(steady.frameUs.size());
    state.counters["allocs_median"] = Median(steady.frameAllocations);
    state.counters["allocs_p99"] = Percentile(steady.frameAllocations, 0.99);
    state.counters["frames_allocating"] = steady.framesAllocating;
    state.counters["most_allocs"] = static_cast<double>(steady.mostInAFrame);
    state.counters["load_ms"] = Median(loads) / 1000.0;
    state.counters["load_allocs"] = static_cast<double>(steady.mostLoadAllocations);
}
