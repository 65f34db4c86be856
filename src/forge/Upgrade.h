#pragma once

#include <string>
#include <vector>

#include "platform/core/Core.h"
#include "platform/render/ParticleEffect.h"

// One of the sword's five upgrade slots: holds one ore piece, restores its saved grade when the
// forge opens, and reshapes the sword (blend-shape slots) or plays particles when it fills.
class Upgrade : public platform::Component {
  public:
    int upgradeIndex = 1;
    bool isEmpty = true;
    platform::Ref<platform::SceneObject> Gem;
    platform::Ref<platform::SceneObject> saveGem;
    int a = 0;
    bool isBlendShape = false;
    int blendShapeIndex = 0;
    bool isHeight = false;
    platform::Ref<platform::SceneObject> arrow1;
    platform::Ref<platform::SceneObject> arrow2;
    platform::Ref<platform::SceneObject> arrow3;
    platform::Ref<platform::SceneObject> arrow4;
    std::vector<platform::Ref<platform::ParticleEffect>> particles;
    // Shown while a held piece would drop into this slot.
    platform::Ref<platform::SceneObject> highlight;

    // A piece was set into this slot or the slot's piece grew.
    void TakeSword();
    // The slot's piece is being taken out.
    void GiveSword();
    // The grade of the piece in the slot, 0 when empty.
    int Grade() const;
    // The saved key of this slot: "UpgradeGem" + upgradeIndex.
    static std::string Key(int upgradeIndex);

    void Awake() override;
    void Update() override;

  private:
    platform::Sequence SetArrow();
    platform::Sequence SetArrowGive();
};
