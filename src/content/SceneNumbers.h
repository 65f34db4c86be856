#pragma once

// The build number of every scene; Scenes.cpp registers a builder for each.
namespace content {

// The level scenes are 1 to kLevelCountOfGame: runs at odd numbers, forges at even ones, so a new
// player earns coins in a run before the first forge visit.
inline constexpr int kLevelCountOfGame = 6;
inline constexpr bool IsRunBuild(int build) {
    return build >= 1 && build <= kLevelCountOfGame && build % 2 == 1;
}
// The armory, after the level scenes. It carries the wallet but not the level shell; its back
// control returns to the saved level's scene, on the start panel while the launch has not left it.
inline constexpr int kArmoryBuildNumber = 7;
// The arena, after the armory.
inline constexpr int kArenaBuild = 8;

}  // namespace content
