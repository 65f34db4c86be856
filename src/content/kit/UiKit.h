#pragma once

#include <string>

#include "platform/core/Core.h"
#include "platform/ui/Ui.h"

// Small builders for the shell's interface: one palette, rounded panels, labels and buttons.
namespace content::ui {

namespace palette {
inline const platform::Color kPanel{0.11f, 0.13f, 0.22f, 0.96f};
inline const platform::Color kPanelLight{0.20f, 0.24f, 0.38f, 1.0f};
inline const platform::Color kShade{0.02f, 0.03f, 0.08f, 0.55f};
inline const platform::Color kText{1.0f, 1.0f, 1.0f, 1.0f};
inline const platform::Color kMuted{0.70f, 0.75f, 0.88f, 1.0f};
inline const platform::Color kGold{1.0f, 0.80f, 0.20f, 1.0f};
inline const platform::Color kGreen{0.27f, 0.78f, 0.42f, 1.0f};
inline const platform::Color kRed{0.92f, 0.33f, 0.33f, 1.0f};
inline const platform::Color kBlue{0.27f, 0.56f, 0.95f, 1.0f};
inline const platform::Color kOrange{1.0f, 0.58f, 0.16f, 1.0f};
}  // namespace palette

// An interface object under parent, anchored at `anchor` of it, at `position` with `size`.
platform::RectTransform* Node(const std::string& name, platform::SceneObject* parent,
                              platform::Vector2 position, platform::Vector2 size,
                              platform::Vector2 anchor = {0.5f, 0.5f});
// A node stretched over its whole parent.
platform::RectTransform* FullScreen(const std::string& name, platform::SceneObject* parent);
// A node over the screen's safe area, under a parent that covers the screen: the layer for
// controls, clear of a notch and a home bar.
platform::RectTransform* SafeLayer(const std::string& name, platform::SceneObject* parent);

platform::Image* AddImage(platform::RectTransform& node, platform::SpritePtr sprite,
                          platform::Color color, bool raycastTarget = false);
platform::Image* Panel(const std::string& name, platform::SceneObject* parent,
                       platform::Vector2 position, platform::Vector2 size, platform::Color color,
                       float cornerRadius = 80.0f);
platform::Text* Label(const std::string& name, platform::SceneObject* parent,
                      platform::Vector2 position, platform::Vector2 size, const std::string& text,
                      float fontSize, platform::Color color = palette::kText);
// A rounded button with a caption.
platform::Button* TextButton(const std::string& name, platform::SceneObject* parent,
                             platform::Vector2 position, platform::Vector2 size,
                             const std::string& caption, platform::Color color);

}  // namespace content::ui
