#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/finish/FinishStage.h"
#include "content/run/RunParts.h"
#include "content/shell/Shell.h"
#include "finish/FinishController.h"
#include "finish/FinishCutter.h"
#include "finish/FinishMovement.h"
#include "forge/Upgrade.h"
#include "platform/core/Core.h"
#include "platform/input/Input.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Camera.h"
#include "platform/render/SkinnedMesh.h"
#include "platform/services/Analytics.h"
#include "platform/setup/EngineSetup.h"
#include "platform/store/Store.h"
#include "platform/tween/CameraNoise.h"
#include "platform/ui/Ui.h"
#include "run/CameraController.h"
#include "run/PlayerMovement.h"
#include "run/SwordController.h"
#include "run/SwordParentController.h"
#include "shell/InGameUI.h"

// A level with the shell, the run's sword rig and a finish section whose rows hold the given
// blocks, headless. The sword is forged from saved slots before the scene opens.
class FinishFixture : public ::testing::Test {
  protected:
    FinishFixture() {
        input = &engine.Module<platform::InputModule>();
        engine.Module<platform::StoreModule>();
        // Pointer positions are in pixels of this screen, and the swerve tests rely on its width
        // of 1080.
        input->SetScreenSize(1080, 1920);
        // Past the reach of the blade at the switch.
        layout.rows = {{.distance = 40.0f, .blocks = {{.variant = 1}}},
                       {.distance = 45.0f, .blocks = {{.variant = 2}}},
                       {.distance = 50.0f, .blocks = {{.variant = 4}}}};
        layout.wallDistance = 60.0f;
    }

    // A scene whose sword was forged with these grades in slots 1 to 5.
    void Open(std::vector<int> grades = {}) {
        for (std::size_t slot = 0; slot < grades.size(); ++slot)
            platform::Store::SetInt(Upgrade::Key(static_cast<int>(slot) + 1), grades[slot]);
        engine.RegisterScene(1, "Finish", [this](platform::Scene&) { Build(); });
        platform::Store::SetInt("lastPlayedLevel", 1);
        engine.LoadSceneNow(1);
        engine.HeadlessFrame();
        sword = SwordController::instance->swordObject;
    }
    // The player's first tap, which starts the level: PLAY, on the start panel of the launch.
    void Start() {
        FirstTap();
        Frames(2);
    }
    // PLAY on the launch's start panel; a scene opened again later has the tap to start.
    void FirstTap() {
        platform::SceneObject* home = engine.ActiveScene().FindObject("HomePanel");
        Tap(home && home->ActiveInHierarchy() ? "PlayButton" : "TapToStart");
    }

    void Frames(int count) { engine.RunFrames(count); }
    void Seconds(double seconds) { engine.RunSeconds(seconds); }
    // The key is down for one frame; its release is queued for whichever frame the test runs next.
    void Key(platform::KeyCode key) {
        input->KeyDown(key);
        engine.HeadlessFrame();
        input->KeyUp(key);
    }
    void Tap(const std::string& name) {
        platform::SceneObject* object = engine.ActiveScene().FindObject(name);
        // A failed ASSERT returns from Tap alone, so the calling test carries on after the failure
        // is recorded.
        ASSERT_NE(object, nullptr) << name;
        const platform::Vector2 at =
            object->GetComponent<platform::RectTransform>()->ScreenCenter();
        input->PointerDown(at.x, at.y);
        // A frame between press and release lets the two be handled in separate frames.
        engine.HeadlessFrame();
        input->PointerUp(at.x, at.y);
        engine.HeadlessFrame();
    }

    // The block of the row that shows the variant.
    FinishCutter& Block(int row, int block = 0) {
        platform::SceneObject* rows = engine.ActiveScene().FindObject("FinishRows");
        return *rows->GetChild(row)->GetChild(block)->GetComponent<FinishCutter>();
    }
    // Goes through the child at the block's Index, the model of its variant, to that model's part;
    // part 1 is the top that flies off.
    static platform::SkinnedMesh& Part(FinishCutter& block, int part) {
        return *block.Owner()
                    .GetChild(block.Index)
                    ->GetChild(part)
                    ->GetComponent<platform::SkinnedMesh>();
    }
    static float Shape(FinishCutter& block, int part, int shape) {
        return Part(block, part).GetBlendShapeWeight(shape);
    }
    float ShakeGain() {
        return platform::Camera::Main()->GetComponent<platform::CameraNoise>()->amplitudeGain;
    }
    int64_t Coins() { return CurrenciesHandler::GetInstance()->GetAmount(CurrencyTypes::Coins); }

    // Declared before the engine, and therefore destroyed after it, so it outlives the scene that
    // was built from it.
    content::FinishLayout layout;
    platform::Engine engine{platform::EngineSetup({.seed = 3, .echoLog = false})};
    platform::InputModule* input = nullptr;
    // These references are declared after the engine, so they are released before it is destroyed.
    platform::Ref<FinishController> finish;
    platform::Ref<platform::SceneObject> swing;
    platform::Ref<platform::SceneObject> swords;
    platform::Ref<platform::SceneObject> sword;

  private:
    void Build() {
        const content::Shell shell = content::BuildShell(false);
        // Long enough that the player meets the finish line only when a test switches.
        shell.swordSpline->SetControlPoints({{0.0f, 0.0f, -300.0f}, {0.0f, 0.0f, 0.0f}});
        const content::run::PlayerRig rig = content::run::BuildPlayerRig(shell);
        swing = &rig.movement->Owner();
        // Has to be set before the stage is built, because it is passed on as swordsParentObject.
        swords = &rig.swing->Owner();
        finish = content::BuildFinishStage(shell,
                                           {.swordParent = rig.swing,
                                            .playerMovement = rig.movement,
                                            .swordController = rig.controller,
                                            .swordsParentObject = swords},
                                           layout, {0.0f, 0.0f, 0.0f});
        // The rig and the stage refer to each other: the stage needs the finished rig, so the
        // detection gets its link to the stage last.
        rig.detection->finish = finish;
    }

    using SceneObject = platform::SceneObject;
};
