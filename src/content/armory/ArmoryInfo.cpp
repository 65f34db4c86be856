/*
 * Builds the info panel: a holder with the InfoPanel component, a shade below it and a scaled card
 * with the texts. The component receives the entries of Infos, the text fields and the shade as
 * its panel, so it has what it needs to fill and show the card. The close button works without the
 * component and just turns the shade off.
 */
#include <vector>

#include "content/armory/Armory.h"
#include "content/kit/UiKit.h"
#include "shell/Feedback.h"
#include "stats/InfoPanel.h"

using namespace platform;
using namespace content::ui;
using Wexa::Stats::InfoPanel;
namespace pal = content::ui::palette;

namespace content {

namespace {

// The card is laid out for 1080 units, as the stat rows; the armory's canvas is 3000 wide.
constexpr float kScale = 2.6f;

// The info card hides what is under it.
const Color kOpaquePanel{0.11f, 0.13f, 0.22f, 1.0f};

// Entry 1 is the bought cards' level-up; 2 to 4 explain the stats in type order.
std::vector<InfoPanel::Info> Infos() {
    // The position in this list is what selects an entry, so new ones belong at the end. The
    // amounts are plain text: changing a stat's step means changing its sentence here as well.
    return {
        {"Level up", "The next level is one purchase away."},
        {"Card level up", "Your card reached a new level."},
        {"Attack", "Each level adds 0.5 damage\nto every tap in the arena."},
        {"Defence", "Each level takes 2.5 % off every punch\nin a run (20 health at level 0)."},
        {"Income",
         "Each level adds 10 % to every coin a run\npays: kills, blocks and the prize,\neach "
         "payment rounded down."},
    };
}

}  // namespace

void BuildInfoPanel(const Armory& armory) {
    // The component sits on the holder, which stays active; what is shown and hidden is the shade
    // beneath it.
    SceneObject* holder = &FullScreen("InfoPanel", armory.overlay.Get())->Owner();
    InfoPanel* info = holder->AddComponent<InfoPanel>();
    info->infos = Infos();
    RectTransform* shade = FullScreen("InfoShade", holder);
    AddImage(*shade, nullptr, pal::kShade, true);
    SceneObject* card =
        &Panel("Card", &shade->Owner(), {0.0f, 0.0f}, {960.0f, 660.0f}, kOpaquePanel, 60.0f)
             ->Owner();
    // The children keep their 1080-unit numbers and grow with the card: 960 by 660 becomes 2496 by
    // 1716 on the armory's canvas.
    card->SetLocalScale({kScale, kScale, 1.0f});
    info->labelText = Label("Label", card, {0.0f, 220.0f}, {760.0f, 100.0f}, "", 72.0f, pal::kGold);
    info->descriptionText =
        Label("Description", card, {0.0f, 90.0f}, {900.0f, 130.0f}, "", 36.0f, pal::kMuted);
    info->levelFromText = Label("LevelFrom", card, {-220.0f, -40.0f}, {300.0f, 90.0f}, "", 56.0f);
    Label("Arrow", card, {0.0f, -40.0f}, {100.0f, 90.0f}, "\u2192", 64.0f, pal::kMuted);
    info->levelToText =
        Label("LevelTo", card, {220.0f, -40.0f}, {300.0f, 90.0f}, "", 56.0f, pal::kGreen);
    Button* close =
        TextButton("InfoClose", card, {0.0f, -210.0f}, {420.0f, 130.0f}, "CLOSE", pal::kBlue);
    const Ref<SceneObject> panel(&shade->Owner());
    close->onClick += [panel] {
        Feedback::ButtonPressed();
        if (panel) panel->SetActive(false);
    };
    info->panel = &shade->Owner();
    // Switched off last, once the component has its references, so the armory opens without the
    // panel.
    shade->Owner().SetActive(false);
}

}  // namespace content
