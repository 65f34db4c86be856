#pragma once

#include <vector>

#include "content/run/RunLayout.h"
#include "content/shell/Shell.h"
#include "platform/tween/Spline.h"
#include "run/PlayerDetection.h"
#include "run/PlayerMovement.h"
#include "run/SwordController.h"
#include "run/SwordParentController.h"

// The pieces of a run scene, built one part at a time and wired together by the stage.
namespace content::run {

// A collider's object on the named layer of the run (Sword, Blade, Hilt, BodyPart, Enemy,
// Detector, Obstacle, Ground).
void OnLayer(platform::SceneObject& object, const char* layer);

struct PlayerRig {
    platform::Ref<SwordParentController> swing;
    platform::Ref<PlayerMovement> movement;
    platform::Ref<SwordController> controller;
    platform::Ref<PlayerDetection> detection;
    std::vector<platform::Ref<platform::SceneObject>> swords;
    // How far ahead of the player the detector meets what lies on the track.
    float reach = 0.0f;
};
// The player's moving root dressed for the run: the camera with its bob and shake, the swing rig
// (marker, pivot, swing and the nine sword models), the detector, the health and the vignette.
PlayerRig BuildPlayerRig(const Shell& shell);

// Enemy1, Enemy2 ... along the track, each a figure of body parts with its punch animation.
void BuildEnemies(const std::vector<EnemyLayout>& enemies, const platform::Spline& track,
                  PlayerDetection& detection);

// The track and the background pieces.
void BuildTrack(const RunLayout& layout, const platform::Spline& track);

}  // namespace content::run
