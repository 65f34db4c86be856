#pragma once

#include <vector>

#include "platform/core/Core.h"

// Stand-in until the run lands: the run sword the finish reads.
class SwordController : public platform::Component {
  public:
    static inline platform::Ref<SwordController> instance;

    int swordIndex = 0;
    int swordIndexHealth = 20;
    std::vector<platform::Ref<platform::SceneObject>> swords;
    platform::Ref<platform::SceneObject> swordObject;

    void Awake() override { instance = this; }
};
