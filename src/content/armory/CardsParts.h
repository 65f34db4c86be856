#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "cards/Card.h"
#include "cards/CardsHandler.h"
#include "platform/anim/AnimatorController.h"
#include "platform/core/Core.h"
#include "platform/ui/Ui.h"

// The pieces of the armory's cards page (ArmoryCards.cpp lays them out).
namespace content::cards {

inline constexpr platform::Vector2 kTileSize{660.0f, 900.0f};
inline constexpr platform::Vector2 kSlotSize{600.0f, 720.0f};

// Frame colours by rarity; each frame also carries its rarity's mark.
extern const std::array<platform::Color, Wexa::Cards::kRarityCount> kRarityColors;
extern const std::array<const char*, Wexa::Cards::kRarityCount> kRarityNames;

// Looks (CardLooks.cpp).
// "show" pops the body at `path` in, "hide" shrinks it away.
std::shared_ptr<const platform::AnimatorController> ShowHideController(const std::string& path);
// The slot's "idle", "shake" and "reminder".
std::shared_ptr<const platform::AnimatorController> SlotController();
// A tile pops in when it appears.
std::shared_ptr<const platform::AnimatorController> TilePopController();
// A progress bar that the player cannot drag.
platform::Slider* Bar(const std::string& name, platform::SceneObject* parent,
                      platform::Vector2 position, platform::Vector2 size, platform::Color fill);
// One frame per rarity, each its colour and its mark, all hidden.
std::vector<platform::Ref<platform::SceneObject>> RarityFrames(platform::SceneObject* parent,
                                                               platform::Vector2 size, float markY);
platform::Button* Wire(platform::Button* button, std::function<void()> action);

// Tiles and slots (CardTiles.cpp).
// The tile: collection tiles are "CardTile<index>", pack tiles "PackTile<n>" and deal with a
// sound.
platform::Template TileTemplate(platform::Ref<platform::SceneObject> collectionHolder);
// The look and the button of the collection's slot `index`, under parent.
void DressSlot(platform::SceneObject* parent, int index, Wexa::Cards::CardsHandler& handler);
// An open slot swells once while a card the player has could go into it: after a pack is
// collected and after a card is taken out of its slot.
void RemindOfAnOpenSlot(Wexa::Cards::CardsHandler& handler);

// Panels over the page (CardPanels.cpp).
// The detail panel, over everything but the pack panel.
void BuildCardPanel(platform::SceneObject* overlay);
// The pack panel: the dealt tiles, the bought-card bar, counter and level, the close button.
void BuildPackPanel(platform::SceneObject* overlay, Wexa::Cards::CardsHandler& handler);

}  // namespace content::cards
