#pragma once

#include <vector>

#include "content/shell/Shell.h"
#include "forge/Upgrade.h"
#include "platform/core/Core.h"
#include "platform/render/ParticleEffect.h"
#include "platform/ui/Ui.h"

// The pieces of the forge scene, built one part at a time and wired together by the stage.
namespace content::forge {

// An ore piece "Ore" with its grade models "Grade1" ... "Grade10", built inactive.
platform::SceneObject* BuildOre(platform::SceneObject* parent, int grade, bool upgradeGem);
// The ore the board sells: grade 1.
platform::Template OreTemplate();

struct SwordParts {
    std::vector<platform::Ref<platform::SceneObject>> swords;
    std::vector<platform::Ref<Upgrade>> upgrades;
    std::vector<platform::Ref<platform::ParticleEffect>> confetties1;
    std::vector<platform::Ref<platform::ParticleEffect>> confetties2;
    platform::Ref<platform::SceneObject> upgradeField;
};
// The altar beside the board: the sword holder with nine sword models, the five slots with
// their sockets, ready pieces, arrows and particles, and the confetti.
SwordParts BuildSword(const Shell& shell);

struct ForgeInterface {
    platform::Ref<platform::Button> buyButton;
    platform::Ref<platform::Text> buyText;
    platform::Ref<platform::SceneObject> buyCoin;
    platform::Ref<platform::Button> leaveButton;
    platform::Ref<platform::Slider> evolveSlider;
    platform::Ref<platform::SceneObject> levelUpText;
    platform::Ref<platform::SceneObject> text1;
    platform::Ref<platform::SceneObject> text2;
    platform::Ref<platform::SceneObject> text3;
    platform::Ref<platform::SceneObject> ButtonHands;
};
// The forge's controls on the level canvas, below the shell's panels.
ForgeInterface BuildForgeInterface(const Shell& shell);
// The hand drawn over everything that follows the pointer.
void BuildPointerHand(const Shell& shell);
// Beside each slot's socket, what its piece gives ("+7 power"; slot 5 its health too).
void BuildSlotCaptions(const Shell& shell, const std::vector<platform::Ref<Upgrade>>& upgrades);

}  // namespace content::forge
