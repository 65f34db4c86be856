#pragma once

#include "platform/core/Core.h"
#include "platform/tween/SplineFollower.h"
#include "shell/singleton.h"

// The game state and the scene's main camera, player, sword and the sword's track follower.
class GameManager : public singleton<GameManager> {
  public:
    enum class GameState { Start = 0, InGame = 1, NextGame = 2, GameOver = 3 };

    static inline platform::Ref<GameManager> instance;

    GameState gamestate = GameState::Start;
    platform::Ref<platform::SceneObject> mainCamera;
    platform::Ref<platform::SceneObject> Player;
    platform::Ref<platform::SplineFollower> swordSpline;
    platform::Ref<platform::SceneObject> sword;

    void Awake() override { instance = this; }
};
