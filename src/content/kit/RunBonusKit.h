#pragma once

// What the stats and the equipped cards give a run: the saved stats, the saved collection (none
// of it shown) and the RunBonus over them. Built before the level shell, so that the collection
// has loaded and the bonus is known when the shell sets the prize at its start.
namespace content {

void BuildRunBonus();

}  // namespace content
