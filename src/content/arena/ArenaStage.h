#pragma once

namespace content {

// Damage of one tap in the arena before the attack stat.
inline constexpr float kArenaBaseDamage = 5.0f;

// The tap-combat arena: three enemies on the layer "Enemy" to tap, each with its health shown,
// diamonds for every enemy beaten, a diamond counter, BackButton to the armory, and the card
// collection (not shown) whose equipped cards the player lists at start.
void BuildArena();

}  // namespace content
