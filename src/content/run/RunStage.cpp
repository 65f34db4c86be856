/*
 * Builds the run scene from a RunLayout, read from a data file or, when that fails, taken from a
 * fixed fallback. The spline gets its control points first, because the road, the enemies, the
 * finish distance and the finish stage are all built from it. The player rig comes before the last
 * three, which need its reach or its parts.
 */
#include "content/run/RunStage.h"

#include "content/finish/FinishStage.h"
#include "content/run/RunLayout.h"
#include "content/run/RunParts.h"
#include "economy/SaveLoadManager.h"
#include "finish/FinishController.h"
#include "run/RunProgress.h"
#include "shell/PlayReport.h"

using namespace platform;

namespace content {

namespace {

// A straight track into a short finish: a scene whose layout cannot be read still plays and
// ends.
RunLayout Fallback() {
    RunLayout layout;
    layout.track = {{0.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 60.0f}};
    layout.finish.rows = {{.distance = 6.0f, .blocks = {{.variant = 0}}}};
    layout.finish.wallDistance = 12.0f;
    return layout;
}

}  // namespace

void BuildRunStage(const Shell& shell, int build) {
    const std::string file = RunLayoutFile(build, SaveLoadManager::GetFakeLevel());
    RunLayoutResult loaded = LoadRunLayout(file);
    if (!loaded.layout) Log::Error(loaded.error);
    // The file name is reported either way, even when the load failed and the fallback is built.
    PlayReport::Layout(file);
    BuildRunStage(shell, loaded.layout ? *loaded.layout : Fallback());
}

void BuildRunStage(const Shell& shell, const RunLayout& layout) {
    shell.swordSpline->SetControlPoints(layout.track);
    // The path is read only after the control points are set, so the lengths and points below are
    // those of this layout's track.
    const Spline& track = shell.swordSpline->Path();
    run::BuildTrack(layout, track);
    const run::PlayerRig rig = run::BuildPlayerRig(shell);
    auto* progress = shell.inGameUI->progressSlider->Owner().AddComponent<RunProgress>();
    progress->bar = shell.inGameUI->progressSlider;
    progress->track = shell.swordSpline;
    // The detector meets the finish line at the track's end this far before the player does.
    progress->finishAt = track.Length() - rig.reach;
    run::BuildEnemies(layout.enemies, track, *rig.detection);
    rig.detection->finish = BuildFinishStage(shell,
                                             {.swordParent = rig.swing,
                                              .playerMovement = rig.movement,
                                              .swordController = rig.controller,
                                              .swordsParentObject = &rig.swing->Owner()},
                                             layout.finish, track.PointAt(track.Length()));
}

}  // namespace content
