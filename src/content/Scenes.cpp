#include "content/Scenes.h"

#include <string>

#include "content/SceneNumbers.h"
#include "content/arena/ArenaStage.h"
#include "content/armory/Armory.h"
#include "content/armory/StatsTab.h"
#include "content/forge/ForgeStage.h"
#include "content/kit/RunBonusKit.h"
#include "content/run/RunStage.h"
#include "content/shell/Shell.h"

namespace content {

void RegisterScenes(platform::Engine& engine) {
    for (int build = 1; build <= kLevelCountOfGame; ++build) {
        const bool forge = !IsRunBuild(build);
        engine.RegisterScene(build, (forge ? "Forge" : "Run") + std::to_string(build),
                             [forge, build](platform::Scene&) {
                                 if (!forge) BuildRunBonus();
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
