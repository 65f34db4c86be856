#pragma once

#include "economy/CurrenciesHandler.h"
#include "platform/core/Core.h"
#include "platform/render/Camera.h"
#include "platform/tween/SplineFollower.h"
#include "platform/ui/Canvas.h"
#include "shell/AudioManager.h"
#include "shell/GameManager.h"
#include "shell/InGameUI.h"

namespace content {

// What a stage builder finds of the shell to hang its own objects on.
struct Shell {
    platform::Ref<platform::Camera> mainCamera;
    platform::Ref<platform::Canvas> canvas;
    // The canvas's safe area under the panels: the layer for the stages' controls.
    platform::Ref<platform::SceneObject> hud;
    platform::Ref<GameManager> gameManager;
    platform::Ref<InGameUI> inGameUI;
    platform::Ref<CurrenciesHandler> wallet;
    // The player's moving root, carried along the run track by the sword's follower.
    platform::Ref<platform::SceneObject> player;
    platform::Ref<platform::SplineFollower> swordSpline;
};

// The shell every level scene carries: camera, game manager, level interface, audio, analytics
// and the wallet. stage1 marks a forge scene.
Shell BuildShell(bool stage1);

}  // namespace content
