#pragma once

#include "platform/anim/Animator.h"
#include "platform/core/Core.h"
#include "platform/ui/Ui.h"
#include "shell/InGameUI.h"

namespace content {

// The level canvas with InGameUI wired to its widgets, and what the wallet needs of it.
struct ShellInterface {
    platform::Ref<platform::Canvas> canvas;
    // The canvas's safe area under the panels: the layer for the stages' controls.
    platform::Ref<platform::SceneObject> hud;
    platform::Ref<InGameUI> inGameUI;
    platform::Ref<platform::Text> coinText;
    platform::Ref<platform::Animator> coinAnim;
    platform::Ref<platform::SceneObject> coinIcon;
    platform::SpritePtr coinSprite;
    platform::Template floatingIcon;
    platform::Ref<platform::SceneObject> iconLayer;
};

ShellInterface BuildShellInterface(bool stage1);

}  // namespace content
