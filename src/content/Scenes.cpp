/*
 * Hands the engine one builder per scene under a build number: levels put a forge or a run stage
 * on the common shell, while the armory and the arena have builders of their own.
 */
#include "content/Scenes.h"

#include <string>

#include "content/ArenaStage.h"
#include "content/Armory.h"
#include "content/ForgeStage.h"
#include "content/RunStage.h"
#include "content/Shell.h"
#include "content/StatsTab.h"

namespace content {

void RegisterScenes(platform::Engine& engine) {
    for (int build = 1; build <= kLevelCountOfGame; ++build) {
        const bool forge = build % 2 == 0;
        // Build 3 is odd and becomes "Run3"; the lambda copies both values, since a later call
        // could not reach the loop's variables.
        engine.RegisterScene(build, (forge ? "Forge" : "Run") + std::to_string(build),
                             [forge, build](platform::Scene&) {
                                 const Shell shell = BuildShell(forge);
                                 if (forge) {
                                     BuildForgeStage(shell, build);
                                 } else {
                                     BuildRunStage(shell, build);
                                 }
                             });
    }
    engine.RegisterScene(kArmoryBuildNumber, "Armory", [](platform::Scene&) {
        const Armory armory = BuildArmory();
        BuildCardsPage(armory, armory.tabs->AddTab("Cards", "CARDS"));
        BuildStatsPage(armory, armory.tabs->AddTab("Stats", "STATS"));
    });
    engine.RegisterScene(kArenaBuild, "Arena", [](platform::Scene&) { BuildArena(); });
}

}  // namespace content
