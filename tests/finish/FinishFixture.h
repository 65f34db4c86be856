#pragma once

#include <gtest/gtest.h>

#include <string>

#include "content/FinishStage.h"
#include "content/Shell.h"
#include "finish/FinishController.h"
#include "finish/FinishCutter.h"
#include "finish/FinishMovement.h"
#include "platform/core/Core.h"
#include "platform/input/Input.h"
#include "platform/physics/Camera.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/SkinnedMesh.h"
#include "platform/store/Store.h"
#include "platform/tween/CameraNoise.h"
#include "platform/ui/Ui.h"
#include "run/CameraController.h"
#include "run/PlayerMovement.h"
#include "run/SwordController.h"
#include "run/SwordParentController.h"

// A level with the shell, a small sword rig standing for the run's, and a finish section whose
// rows hold the given blocks, headless. The sword's power figure is set before the scene opens.
class FinishFixture : public ::testing::Test {
  protected:
    FinishFixture() {
        input = &engine.EnsureModule<platform::InputModule>();
        engine.EnsureModule<platform::StoreModule>();
        input->SetScreenSize(1080, 1920);
        layout.rows = {{.distance = 8.0f, .blocks = {{.variant = 1}}},
                       {.distance = 12.0f, .blocks = {{.variant = 2}}},
                       {.distance = 16.0f, .blocks = {{.variant = 4}}}};
        layout.wallDistance = 24.0f;
    }

    void Open(int swordIndex = 0) {
        engine.RegisterScene(1, "Finish",
                             [this, swordIndex](platform::Scene&) { Build(swordIndex); });
        platform::Store::SetInt("lastPlayedLevel", 1);
        engine.LoadSceneNow(1);
        engine.HeadlessFrame();
    }
    // The player's first tap, which starts the level.
    void Start() {
        Tap("TapToStart");
        Frames(2);
    }

    void Frames(int count) { engine.RunFrames(count); }
    void Seconds(double seconds) { engine.RunSeconds(seconds); }
    void Key(platform::KeyCode key) {
        input->KeyDown(key);
        engine.HeadlessFrame();
        input->KeyUp(key);
    }
    void Tap(const std::string& name) {
        platform::SceneObject* object = engine.ActiveScene().FindObject(name);
        ASSERT_NE(object, nullptr) << name;
        const platform::Vector2 at =
            object->GetComponent<platform::RectTransform>()->ScreenCenter();
        input->PointerDown(at.x, at.y);
        engine.HeadlessFrame();
        input->PointerUp(at.x, at.y);
        engine.HeadlessFrame();
    }

    // The block of the row that shows the variant.
    FinishCutter& Block(int row, int block = 0) {
        platform::SceneObject* rows = engine.ActiveScene().FindObject("FinishRows");
        return *rows->GetChild(row)->GetChild(block)->GetComponent<FinishCutter>();
    }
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

    content::FinishLayout layout;
    platform::Engine engine{platform::EngineOptions{.seed = 3, .echoLog = false}};
    platform::InputModule* input = nullptr;
    platform::Ref<FinishController> finish;
    platform::Ref<platform::SceneObject> swing;
    platform::Ref<platform::SceneObject> swords;
    platform::Ref<platform::SceneObject> sword;

  private:
    void Build(int swordIndex) {
        const content::Shell shell = content::BuildShell(false);
        shell.swordSpline->SetControlPoints({{0.0f, 0.0f, -10.0f}, {0.0f, 0.0f, 0.0f}});
        platform::SceneObject* player = shell.player.Get();
        SceneObject::Create("CameraController")->AddComponent<CameraController>()->isWalk = true;

        platform::SceneObject* pivot = SceneObject::Create("Pivot", player);
        auto* swordParent = pivot->AddComponent<SwordParentController>();
        swing = SceneObject::Create("Swing", player);
        swing->SetLocalPosition({0.4f, 0.3f, 0.0f});
        auto* playerMovement = swing->AddComponent<PlayerMovement>();
        swords = SceneObject::Create("Swords", swing);
        swords->SetLocalEulerAngles({20.0f, 0.0f, 0.0f});
        sword = SceneObject::Create("Sword0", swords);
        sword->SetLocalEulerAngles({0.0f, 30.0f, 10.0f});
        auto* box = sword->AddComponent<platform::BoxCollider>();
        box->SetIsTrigger(true);
        box->SetCenter({0.1f, 1.0f, 0.2f});
        box->SetSize({0.2f, 2.0f, 0.1f});
        sword->AddComponent<platform::Rigidbody>()->SetIsKinematic(true);

        auto* controller = SceneObject::Create("SwordController")->AddComponent<SwordController>();
        controller->swordIndex = swordIndex;
        controller->swordIndexHealth = swordIndex * 5 + 20;
        controller->swordObject = sword;

        finish = content::BuildFinishStage(shell,
                                           {.swordParent = swordParent,
                                            .playerMovement = playerMovement,
                                            .swordController = controller,
                                            .swordsParentObject = swords},
                                           layout, {0.0f, 0.0f, 0.0f});
    }

    using SceneObject = platform::SceneObject;
};
