#pragma once

#include <string>

#include "platform/core/Core.h"
#include "platform/ui/Text.h"

// Under the run's health bar, where the health came from: the base and what the forge's health
// slot added, and what a punch takes when Defence lowers it.
class HealthSource : public platform::Component {
  public:
    platform::Ref<platform::Text> text;

    // "100 + 30 from forge slot 5 · a punch takes 17.5"; with nothing in the slot it says the
    // slot adds health.
    static std::string CaptionOf(int fromSlot, float punch);

    void Start() override;
};
