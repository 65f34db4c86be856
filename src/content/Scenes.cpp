#include "content/Scenes.h"

#include <string>

#include "content/Armory.h"
#include "content/ForgeStage.h"
#include "content/RunStage.h"
#include "content/Shell.h"

namespace content {

void RegisterScenes(platform::Engine& engine) {
    for (int build = 1; build <= kLevelCountOfGame; ++build) {
        const bool forge = build % 2 == 0;
        engine.RegisterScene(build, (forge ? "Forge" : "Run") + std::to_string(build),
                             [forge, build](platform::Scene&) {
                                 const Shell shell = BuildShell(forge);
                                 if (forge) {
                                     BuildForgeStage(shell);
                                 } else {
                                     BuildRunStage(shell, build);
                                 }
                             });
    }
    engine.RegisterScene(kArmoryBuildNumber, "Armory", [](platform::Scene&) {
        const Armory armory = BuildArmory();
        BuildCardsPage(armory, armory.tabs->AddTab("Cards", "CARDS"));
    });
}

}  // namespace content
