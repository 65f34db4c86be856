/*
 * Finds interface elements by object name for an input script, either to get the pixel a tap
 * should touch or to set a slider. Both verbs begin with FindActive, and a failure at any step
 * fills error and returns at once. The tap verb goes on to Reachable, which asks the interface
 * what lies under the element's centre before it gives a pixel.
 */
#include "app/SimVerbs.h"

#include "platform/core/Core.h"
#include "platform/input/Input.h"
#include "platform/ui/Ui.h"

namespace app {

namespace {

using platform::SceneManager;
using platform::SceneObject;

// The active object of that name, or an error text saying why there is none.
SceneObject* FindActive(const std::string& name, std::string& error) {
    const platform::Scene& scene = SceneManager::GetActiveScene();
    if (SceneObject* object = scene.FindObject(name)) return object;
    // The second search includes inactive objects and serves only to choose between the two
    // messages.
    error = scene.FindObject(name, true) ? "object \"" + name + "\" is not active"
                                         : "no object named \"" + name + "\"";
    return nullptr;
}

// The device's pixel over the element's centre when a tap there reaches it, as a player's would.
std::optional<platform::Vector2> Reachable(SceneObject& object, platform::RectTransform& rect,
                                           const std::string& name, std::string& error) {
    const platform::Vector2 centre = rect.ScreenCenter();
    const platform::Graphic* hit = platform::UiModule::Get().Raycast(centre);
    if (!hit) {
        error = "\"" + name + "\" cannot be hit at its centre";
        return std::nullopt;
    }
    const SceneObject& hitObject = hit->Owner();
    // A hit on a descendant counts too, since a button's label may lie over the button's own
    // graphic. Any other object in front makes the tap fail.
    if (&hitObject != &object && !hitObject.IsChildOf(&object)) {
        error = "\"" + name + "\" is covered by \"" + hitObject.Name() + "\"";
        return std::nullopt;
    }
    // The raycast uses the centre as the game's screen has it; only the result is converted to the
    // device's pixels.
    return platform::InputModule::Get().DevicePoint(centre);
}

}  // namespace

std::optional<platform::Vector2> SimUiElementCentre(const std::string& name, std::string& error) {
    SceneObject* object = FindActive(name, error);
    if (!object) return std::nullopt;
    auto* rect = object->GetComponent<platform::RectTransform>();
    if (!rect) {
        error = "object \"" + name + "\" is not an interface element";
        return std::nullopt;
    }
    // A Selectable decides alone: when it is not interactable the verb fails, even if the object
    // also has an event trigger or an image. The later checks are for objects without one.
    if (auto* selectable = object->GetComponent<platform::Selectable>()) {
        if (!selectable->IsInteractable()) {
            error = "\"" + name + "\" is not interactable";
            return std::nullopt;
        }
        return Reachable(*object, *rect, name, error);
    }
    if (auto* trigger = object->GetComponent<platform::EventTrigger>();
        trigger && trigger->IsActiveAndEnabled()) {
        return Reachable(*object, *rect, name, error);
    }
    if (auto* image = object->GetComponent<platform::Image>();
        image && image->IsActiveAndEnabled() && image->raycastTarget) {
        return Reachable(*object, *rect, name, error);
    }
    error = "\"" + name + "\" has no button, slider, event trigger or raycast target image";
    return std::nullopt;
}

bool SimSlide(const std::string& name, float value, std::string& error) {
    SceneObject* object = FindActive(name, error);
    if (!object) return false;
    auto* slider = object->GetComponent<platform::Slider>();
    if (!slider) {
        error = "\"" + name + "\" has no slider";
        return false;
    }
    if (!slider->IsInteractable()) {
        error = "slider \"" + name + "\" is not interactable";
        return false;
    }
    // The value is handed over without a range check here, and no raycast is made first, unlike
    // for a tap.
    slider->SetValue(value);
    return true;
}

}  // namespace app
