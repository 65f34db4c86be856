#pragma once

#include <vector>

#include "economy/CurrenciesHandler.h"
#include "platform/core/Core.h"
#include "platform/ui/Ui.h"

namespace content {

// The wallet of the scenes after the levels (armory, arena): a counter per currency in a column
// at the top right of the canvas's safe area, rewards that fly to them, and the camera on the
// interface plane the flights need. Coins show the coin, diamonds the diamond. A counter of 400 ×
// 130 canvas units under parent, anchored at `anchor` of it, and the wallet's record that fills it.
CurrenciesHandler::Currency CurrencyCounter(CurrencyTypes type, platform::SceneObject* parent,
                                            platform::Vector2 position, platform::Vector2 anchor);
CurrenciesHandler* BuildMetaWallet(platform::Canvas& canvas, platform::Camera& mainCamera,
                                   const std::vector<CurrencyTypes>& types);

}  // namespace content
