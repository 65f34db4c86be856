#pragma once

#include <string>
#include <vector>

#include "platform/core/Core.h"
#include "platform/ui/Text.h"

namespace Wexa::Stats {

// A panel that explains a level change, from one level to the next, with a label and a
// description picked from its entries. Entry 1 announces a bought card's level-up.
class InfoPanel : public platform::Component {
  public:
    struct Info {
        std::string label;
        std::string description;
    };

    bool started = false;
    std::vector<Info> infos;
    platform::Ref<platform::SceneObject> panel;
    platform::Ref<platform::Text> labelText;
    platform::Ref<platform::Text> descriptionText;
    platform::Ref<platform::Text> levelFromText;
    platform::Ref<platform::Text> levelToText;

    bool ByPassTutorialLimitation() const { return byPassTutorialLimitation_; }
    void SetByPassTutorialLimitation(bool value) { byPassTutorialLimitation_ = value; }

    // The registered panel, or the scene's (inactive ones included), which is then registered.
    static InfoPanel* GetInstance();
    void ShowPanel(int i, int levelFrom, int levelTo);
    void OnTutorialStarted();

    void Awake() override { started = true; }

  private:
    static inline platform::Ref<InfoPanel> Instance;
    bool byPassTutorialLimitation_ = false;
};

}  // namespace Wexa::Stats
