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
#include "platform/core/Engine.h"
#include "platform/input/Input.h"
#include "platform/render/RenderModule.h"

namespace content {

namespace {

// Every stage is laid out for portrait screens from 3:4 to 21:9 (the layout test's shapes), so a
// wider window or a turned phone shows the game at 3:4 in its middle, beside it the dark of the
// armory's background.
constexpr float kWidestScreenAspect = 3.0f / 4.0f;
const platform::Color kBesideScreen{0.07f, 0.08f, 0.14f, 1.0f};

}  // namespace

void RegisterScenes(platform::Engine& engine) {
    engine.Module<platform::InputModule>().SetWidestAspect(kWidestScreenAspect);
    engine.Module<platform::RenderModule>().besideScreen = kBesideScreen;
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
        BuildInfoPanel(armory);
    });
    engine.RegisterScene(kArenaBuild, "Arena", [](platform::Scene&) { BuildArena(); });
}

}  // namespace content
