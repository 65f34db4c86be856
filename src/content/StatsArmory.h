#pragma once

namespace content {

// The armory as far as the stats go: the stats tab, the diamond and coin counters and
// ArenaButton to the arena.
void BuildStatsArmory();

}  // namespace content
