#pragma once

#include <string>
#include <vector>

#include "platform/core/Core.h"
#include "platform/ui/Ui.h"

// The evolve bar's caption: the sword's power figure and the look the bar fills towards, at the
// figure that reaches it, with a dot of that look's colour at the bar's end; at the last look it
// says there is no other. It follows the forge board's power figure.
class EvolveCaption : public platform::Component {
  public:
    // One look per power band, weakest first.
    struct Look {
        std::string name;
        platform::Color color;
    };

    platform::Ref<platform::Text> caption;
    platform::Ref<platform::Image> nextLook;
    std::vector<Look> looks;

    void LateUpdate() override;

    // "POWER 14 · STONE AT 15" in band 0 ... "POWER 2600 · LAST LOOK: FLAME" in the last band.
    std::string CaptionOf(int power) const;

  private:
    const Look& LookOf(int band) const;
    // The band past the last has no look of its own: the bar then points at the last one.
    int NextBand(int band) const;

    int shownPower_ = -1;
};
