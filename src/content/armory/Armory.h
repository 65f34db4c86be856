#pragma once

#include "cards/CardsHandler.h"
#include "content/armory/ArmoryTabs.h"
#include "economy/CurrenciesHandler.h"
#include "platform/core/Core.h"
#include "platform/ui/Canvas.h"

namespace content {

// What the armory's builders share. Another page is one call: tabs->AddTab("Stats", "STATS")
// gives the page object to build it under.
struct Armory {
    platform::Ref<platform::Canvas> canvas;
    platform::Ref<ArmoryTabs> tabs;
    platform::Ref<CurrenciesHandler> wallet;
    // Above the pages, for panels that cover the whole screen.
    platform::Ref<platform::SceneObject> overlay;
};

// The scene: camera, wallet with its coin counter, top bar with the back control, tab bar.
Armory BuildArmory();
// The cards page: equip slots, the bought-card level, the collection's tiles, the pack options,
// the detail panel, the pack panel. Nothing but a message when the card data cannot be read.
void BuildCardsPage(const Armory& armory, platform::SceneObject* page);
// The info panel over every page, closed by InfoClose: the stats' next levels and the bought
// cards' level-up. Built after the pages, so that it shows above their panels.
void BuildInfoPanel(const Armory& armory);

}  // namespace content
