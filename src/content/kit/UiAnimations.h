#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/anim/Animator.h"

// Small animator controllers the interface's builders share.
namespace content::ui {

// A clip of one track on the child at `path`.
platform::AnimationClip Clip(const std::string& name, const std::string& path,
                             platform::AnimatedProperty property, float length, bool loop,
                             std::vector<platform::TrackKey> keys);

// The child at `path` bobs up by `height` canvas units and back every 0.8 s, to catch the eye.
std::shared_ptr<const platform::AnimatorController> BobController(const std::string& path,
                                                                  float height);
// A trigger "pop" that punches the scale once: a counter that was paid into.
std::shared_ptr<const platform::AnimatorController> PopController();

}  // namespace content::ui
