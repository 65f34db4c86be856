#pragma once

namespace content {

// Build numbers of the scenes after the levels.
inline constexpr int kArmoryBuild = 7;
inline constexpr int kArenaBuild = 8;

// Damage of one tap in the arena before the attack stat.
inline constexpr float kArenaBaseDamage = 5.0f;

// The tap-combat arena: three enemies on the layer "Enemy" to tap, each with its health shown,
// diamonds for every enemy beaten, a diamond counter and BackButton to the armory.
void BuildArena();

}  // namespace content
