#pragma once

#include <vector>

#include "economy/CurrenciesHandler.h"
#include "platform/core/Core.h"
#include "platform/ui/Ui.h"

namespace content {

// The wallet of the scenes after the levels (armory, arena): a counter per currency in a column
// at the top right of the canvas, rewards that fly to them, and the camera on the interface plane
// the flights need. Coins show the coin, diamonds the diamond.
CurrenciesHandler* BuildMetaWallet(platform::Canvas& canvas, platform::Camera& mainCamera,
                                   const std::vector<CurrencyTypes>& types);

}  // namespace content
