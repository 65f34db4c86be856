#pragma once

#include <string>

#include "platform/core/Core.h"
#include "platform/ui/Ui.h"

// The evolve bar's caption: which of the sword's nine looks the bar fills towards, with a dot of
// that look's colour at the bar's end; at the last look it says there is no other. It follows the
// forge board's power figure.
class EvolveCaption : public platform::Component {
  public:
    platform::Ref<platform::Text> caption;
    platform::Ref<platform::Image> nextLook;

    void LateUpdate() override;

    // "NEXT: STONE" in band 0 ... "LAST LOOK: FLAME" in band 8.
    static std::string CaptionOf(int band);

  private:
    int shownBand_ = -1;
};
