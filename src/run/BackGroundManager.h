#pragma once

#include <vector>

#include "platform/core/Core.h"

// Gives the background pieces random heights and sizes.
class BackGroundManager : public platform::Component {
  public:
    std::vector<platform::Ref<platform::SceneObject>> backGrounds;

    void Start() override;
};
