#pragma once

#include <string>

#include "platform/core/Core.h"
#include "platform/ui/Text.h"

class Upgrade;

// What a sword slot gives, by the piece in it: the power figure it adds and, in the slot the
// run's health comes from, the health too.
class SlotCaption : public platform::Component {
  public:
    platform::Ref<Upgrade> slot;
    platform::Ref<platform::Text> text;

    // "+7\npower"; the health slot's "+7 power\n+30 health"; an empty slot says what it is for.
    static std::string CaptionOf(int slotNumber, int grade);

    void LateUpdate() override;

  private:
    int shownGrade = -1;
};
