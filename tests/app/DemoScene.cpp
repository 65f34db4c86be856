/*
 * Builds a small scene whose one active component turns pointer and key input into store values
 * and log lines, so that a run leaves results that can be compared. The scene is handed to the
 * engine as a build function under number 1, and its objects come into being when that function is
 * called.
 */
#include "DemoScene.h"

#include "platform/core/Core.h"
#include "platform/input/Input.h"
#include "platform/store/Store.h"

namespace app {

namespace {

using namespace platform;

// Counts taps in the store, follows the finger with a marker and keeps a seeded roll per tap.
class DemoTapCounter : public Component {
  public:
    void Start() override { marker = Owner().Find("Marker"); }

    void Update() override {
        if (Input::GetMouseButtonDown(0)) {
            const int taps = Store::GetInt("taps") + 1;
            Store::SetInt("taps", taps);
            // One random number is drawn per tap, so for a given seed the stored roll depends on
            // how many taps came before.
            Store::SetFloat("roll", Random::Value());
            const Vector2 at = Input::MousePosition();
            Log::Info("tap " + std::to_string(taps) + " at " + std::to_string(int(at.x)) + " " +
                      std::to_string(int(at.y)));
        }
        if (Input::GetMouseButton(0)) {
            dragged += Input::GetAxis("Mouse X");
            if (marker) {
                const Vector2 at = Input::MousePosition();
                // Maps the screen to -5 to 5 on the ground plane: x 540 on a screen 1080 wide
                // gives 0.
                marker->SetPosition({at.x / Screen::Width() * 10.0f - 5.0f, 0.0f,
                                     at.y / Screen::Height() * 10.0f - 5.0f});
            }
        }
        // The sum is kept from one drag to the next, so this stores the horizontal travel since
        // the start.
        if (Input::GetMouseButtonUp(0)) Store::SetFloat("dragX", dragged);
        if (Input::GetKeyDown(KeyCode::Space)) {
            Store::SetString("lastKey", "Space");
            Log::Info("Space");
        }
    }

  private:
    Ref<SceneObject> marker;
    float dragged = 0.0f;
};

void BuildDemo(Scene&) {
    SceneObject* board = SceneObject::Create("Board");
    for (int i = 1; i <= 3; ++i) {
        SceneObject* spawn = SceneObject::Create("Spawn" + std::to_string(i), board);
        // Puts the three spawns at x -1.5, 0 and 1.5.
        spawn->SetLocalPosition({static_cast<float>(i) * 1.5f - 3.0f, 0.0f, 2.0f});
    }
    SceneObject* demo = SceneObject::Create("Demo");
    SceneObject::Create("Marker", demo);
    demo->AddComponent<DemoTapCounter>();
}

}  // namespace

void RegisterDemoScene(Engine& engine) {
    engine.RegisterScene(1, "Demo", BuildDemo);
}

}  // namespace app
