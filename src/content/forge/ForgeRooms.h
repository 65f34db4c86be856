#pragma once

// The forge looks a little different at each visit, so the world moves on: forge 2 by morning
// among barrels and logs, forge 4 at dusk by an anvil and a weapon rack, forge 6 by night among
// glowing crystals, banners and lanterns.
namespace content {

// The scene's lighting and the props around the board of the forge of that build number.
void BuildForgeRoom(int build);

}  // namespace content
