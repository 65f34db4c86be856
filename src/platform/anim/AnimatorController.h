#pragma once

#include <string>
#include <vector>

#include "platform/anim/AnimationClip.h"

namespace platform {

enum class AnimatorParameterType { Bool, Trigger };

struct AnimatorParameter {
    std::string name;
    AnimatorParameterType type = AnimatorParameterType::Bool;
    bool defaultValue = false;
};

// A bool condition holds when the parameter equals `value`; a trigger condition holds while
// the trigger is set, and the transition that fires consumes it.
struct AnimatorCondition {
    std::string parameter;
    bool value = true;
};

struct AnimatorTransition {
    // "" = from any state; into its own target state only on a trigger (which it consumes, so
    // a bool that stays true does not restart the state every frame).
    std::string from;
    std::string to;
    std::vector<AnimatorCondition> conditions;
    // Normalised time of `from` after which it may fire (1 = the clip's end); below 0 it fires
    // as soon as the conditions hold.
    float exitTime = -1.0f;
};

struct AnimatorState {
    std::string name;
    AnimationClip clip;
    float speed = 1.0f;
};

// States, parameters and transitions, shared by every animator that plays them. The first
// state is the entry state.
struct AnimatorController {
    std::vector<AnimatorParameter> parameters;
    std::vector<AnimatorState> states;
    std::vector<AnimatorTransition> transitions;

    int StateIndex(const std::string& name) const;
    int ParameterIndex(const std::string& name) const;
};

}  // namespace platform
