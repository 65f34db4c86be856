/*
 * Builds animator controllers in code, each state playing a clip of one track made by Clip. They
 * are returned as pointers to const, so animators can share one without changing it.
 */
#include "content/kit/UiAnimations.h"

using namespace platform;

namespace content::ui {

AnimationClip Clip(const std::string& name, const std::string& path, AnimatedProperty property,
                   float length, bool loop, std::vector<TrackKey> keys) {
    AnimationClip clip;
    clip.name = name;
    clip.length = length;
    clip.loop = loop;
    clip.tracks.push_back(AnimationTrack{path, property, std::move(keys)});
    return clip;
}

// The single state loops and has no transitions. Its first and last keys are equal, so the loop
// closes without a jump.
std::shared_ptr<const AnimatorController> BobController(const std::string& path, float height) {
    auto controller = std::make_shared<AnimatorController>();
    controller->states.push_back(
        {"Bob",
         Clip(
             "Bob", path, AnimatedProperty::LocalPosition, 0.8f, true,
             {{0.0f, Vector3(0.0f)}, {0.4f, Vector3(0.0f, height, 0.0f)}, {0.8f, Vector3(0.0f)}})});
    return controller;
}

// Idle holds the scale at 1, and Pop starts and ends at 1, so neither change of state makes the
// scale jump. An empty path puts the track on no named child.
std::shared_ptr<const AnimatorController> PopController() {
    auto controller = std::make_shared<AnimatorController>();
    controller->parameters.push_back({"pop", AnimatorParameterType::Trigger, false});
    controller->states.push_back(
        {"Idle", Clip("Idle", "", AnimatedProperty::LocalScale, 0.1f, false,
                      {{0.0f, Vector3(1.0f)}, {0.1f, Vector3(1.0f)}})});
    controller->states.push_back(
        {"Pop", Clip("Pop", "", AnimatedProperty::LocalScale, 0.25f, false,
                     {{0.0f, Vector3(1.0f)}, {0.1f, Vector3(1.25f)}, {0.25f, Vector3(1.0f)}})});
    // Only the way into Pop asks for the trigger; the way back to Idle has no condition.
    controller->transitions.push_back({"", "Pop", {{"pop", true}}});
    controller->transitions.push_back({"Pop", "Idle", {}, 1.0f});
    return controller;
}

}  // namespace content::ui
