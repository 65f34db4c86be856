#include "content/kit/RunBonusKit.h"

#include "content/kit/CardCollection.h"
#include "content/kit/StatsData.h"
#include "stats/RunBonus.h"

using namespace platform;

namespace content {

void BuildRunBonus() {
    // Unreadable tables give no bonus of their own: the run plays as without stats and cards.
    const CardCollection cards = BuildCardCollection(CardIcons::None);
    if (!cards.handler) Log::Error(cards.error);
    const StatsData stats = LoadStatsDB();
    if (!stats.db) Log::Error(stats.error);
    // After the collection, whose start loads the equipped cards this one's start reads.
    auto* bonus = SceneObject::Create("RunBonus")->AddComponent<Wexa::Stats::RunBonus>();
    bonus->cards = cards.handler;
    if (!stats.db) return;
    for (const auto& stat : stats.db->stats)
        stat->Init();
    bonus->statsDB = stats.db;
}

}  // namespace content
