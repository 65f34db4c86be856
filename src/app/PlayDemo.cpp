/*
 * Builds a small scene that uses rendering, particles, sound, haptics and UI together.
 * RegisterPlayDemo hands BuildDemo to the engine as the builder of scene 1. BuildDemo creates the
 * camera, floor and box first, then a canvas whose button sets off the effects attached to the
 * box. After that the Spinner turns the box on each update and the button's handler does the rest.
 */
#include "app/PlayDemo.h"

#include "platform/audio/AudioSource.h"
#include "platform/audio/SoundLibrary.h"
#include "platform/core/Core.h"
#include "platform/physics/Camera.h"
#include "platform/render/ParticleEffect.h"
#include "platform/render/Renderer.h"
#include "platform/services/Haptics.h"
#include "platform/ui/Ui.h"

namespace app {

namespace {

using namespace platform;

// Turns its owner about the vertical axis at a rate per second, so the speed doesn't depend on the
// frame rate: at 45 degrees a second a 1/30 s frame adds 1.5 degrees and a full turn takes 8
// seconds.
class Spinner : public Component {
  public:
    float degreesPerSecond = 45.0f;
    void Update() override {
        // Reads the angles back and changes y alone, which keeps any tilt the object was given.
        Vector3 e = Owner().LocalEulerAngles();
        e.y += degreesPerSecond * Time::DeltaTime();
        Owner().SetLocalEulerAngles(e);
    }
};

void BuildDemo(Scene&) {
    SceneObject* cameraObject = SceneObject::Create("Main Camera");
    cameraObject->SetTag("MainCamera");
    cameraObject->AddComponent<Camera>();
    cameraObject->SetPosition({0.0f, 3.0f, -6.0f});
    cameraObject->LookAt({0.0f, 0.6f, 0.0f});

    SceneObject* floor = SceneObject::Create("Floor");
    floor->AddComponent<MeshRenderer>(MakeMesh(Mesh::Plane(12.0f, 12.0f)),
                                      Material{"Floor", {0.35f, 0.55f, 0.35f, 1.0f}});

    SceneObject* box = SceneObject::Create("Box");
    // Half the box's height of 1.5, so it rests on the floor at y = 0.
    box->SetPosition({0.0f, 0.75f, 0.0f});
    box->SetEulerAngles({0.0f, 30.0f, 0.0f});
    box->AddComponent<MeshRenderer>(
        MakeMesh(Mesh::Box(Vector3(1.5f))),
        Material{"Box", {0.85f, 0.3f, 0.2f, 1.0f}, {0.0f, 0.0f, 0.0f, 1.0f}, 0.2f, 0.6f});
    box->AddComponent<Spinner>();
    // The effect and the sound sit on the box, but nothing here plays them; the button does.
    auto* sparks = box->AddComponent<ParticleEffect>();
    sparks->startColor = {1.0f, 0.85f, 0.3f, 1.0f};
    auto* click = box->AddComponent<AudioSource>(SoundLibrary::Coin());

    Canvas* canvas = Canvas::Create("Canvas");
    // The layout below is written for a portrait screen of 1080 by 1920, so the title's width of
    // 900 leaves a margin.
    canvas->GetComponent<CanvasScaler>()->referenceResolution = {1080.0f, 1920.0f};
    RectTransform* label = RectTransform::Create("Title", &canvas->Owner());
    label->Place({0.0f, 720.0f}, {900.0f, 120.0f});
    auto* title = label->Owner().AddComponent<Text>();
    title->text = "Forge & Slice";
    title->fontSize = 84.0f;

    RectTransform* buttonRect = RectTransform::Create("Button", &canvas->Owner());
    buttonRect->Place({0.0f, -660.0f}, {520.0f, 160.0f});
    auto* image = buttonRect->Owner().AddComponent<Image>();
    // Same size as the button's rectangle, so the rounded corners aren't stretched.
    image->sprite = Sprite::RoundedRect({520.0f, 160.0f}, 48.0f);
    image->color = {0.98f, 0.75f, 0.15f, 1.0f};
    auto* button = buttonRect->Owner().AddComponent<Button>();
    // A child of the button, stretched over it, so the caption follows the button's place and
    // size.
    RectTransform* captionRect = RectTransform::Create("Caption", &buttonRect->Owner());
    captionRect->Stretch();
    auto* caption = captionRect->Owner().AddComponent<Text>();
    caption->text = "Sparks!";
    caption->fontSize = 64.0f;
    caption->color = {0.25f, 0.12f, 0.02f, 1.0f};

    // The handler may outlive the components, so it holds Refs and tests each before use. A click
    // then skips whatever is gone, and the haptic pulse still runs.
    Ref<ParticleEffect> sparksRef(sparks);
    Ref<AudioSource> clickRef(click);
    button->onClick += [sparksRef, clickRef] {
        if (sparksRef) sparksRef->Play();
        if (clickRef) clickRef->Play();
        Haptics::Selection();
    };
}

}  // namespace

void RegisterPlayDemo(Engine& engine) {
    engine.RegisterScene(1, "Play demo", BuildDemo);
}

}  // namespace app
