/*
 * Finds the scene's panel on first request and fills its texts from the chosen entry before
 * showing it.
 */
#include "stats/InfoPanel.h"

namespace Wexa::Stats {

InfoPanel* InfoPanel::GetInstance() {
    if (!Instance) Instance = platform::FindObjectOfType<InfoPanel>(true);
    return Instance.Get();
}

void InfoPanel::ShowPanel(int i, int levelFrom, int levelTo) {
    // The index is not checked, so i must lie within infos.
    const Info& info = infos[static_cast<std::size_t>(i)];
    labelText->text = info.label;
    descriptionText->text = info.description;
    levelFromText->text = "Level " + std::to_string(levelFrom);
    levelToText->text = "Level " + std::to_string(levelTo);
    panel->SetActive(true);
}

void InfoPanel::OnTutorialStarted() {
    panel->SetActive(false);
}

}  // namespace Wexa::Stats
