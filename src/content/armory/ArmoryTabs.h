#pragma once

#include <string>
#include <vector>

#include "platform/core/Core.h"
#include "platform/ui/Ui.h"

namespace content {

// The armory's tab bar: one tab button and one page per tab, one page shown at a time.
class ArmoryTabs : public platform::Component {
  public:
    platform::Ref<platform::SceneObject> bar;
    platform::Ref<platform::SceneObject> pageArea;

    // A new page behind a tab button "<name>Tab" captioned `caption`; the first one is shown.
    platform::SceneObject* AddTab(const std::string& name, const std::string& caption);
    void Show(int index);
    int Shown() const { return shown; }

  private:
    std::vector<platform::Ref<platform::SceneObject>> pages;
    std::vector<platform::Ref<platform::Image>> tabImages;
    int shown = 0;

    void Arrange();
};

}  // namespace content
