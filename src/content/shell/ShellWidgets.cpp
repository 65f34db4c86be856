/*
 * Animates two decorations. ConfettiRain scatters its children when enabled, then moves them each
 * frame and wraps them from bottom to top, so the same pieces fall endlessly. TransitionController
 * builds a two-state animator out of scale clips made by ScaleClip.
 */
#include "content/shell/ShellWidgets.h"

#include <cmath>

using namespace platform;

namespace content {

// Its own generator: decoration must not move the game's random draws.
float ConfettiRain::Next() {
    // Unsigned arithmetic wraps modulo 2^32, so the overflow is well defined.
    seed_ = seed_ * 1664525u + 1013904223u;
    // Drops the low 8 bits, the least random ones of such a generator. The remaining 24 fit a
    // float exactly, so the result is at least 0 and below 1.
    return static_cast<float>(seed_ >> 8) / static_cast<float>(1u << 24);
}

void ConfettiRain::OnEnable() {
    const Vector2 size = GetComponent<RectTransform>()->Size();
    for (const auto& child : Owner().Children()) {
        child->SetLocalPosition({(Next() - 0.5f) * size.x, (Next() * 0.8f + 0.2f) * size.y, 0.0f});
        child->SetLocalEulerAngles({0.0f, 0.0f, Next() * 360.0f});
    }
}

void ConfettiRain::Update() {
    const Vector2 size = GetComponent<RectTransform>()->Size();
    const float dt = Time::DeltaTime();
    for (std::size_t i = 0; i < Owner().Children().size(); ++i) {
        SceneObject& piece = *Owner().Children()[i];
        Vector3 p = piece.LocalPosition();
        // Shifts each piece's sway by 1.7 radians, so neighbours do not swing together.
        const float phase = static_cast<float>(i) * 1.7f;
        // Five fall speeds, from 350 to 510 units per second.
        p.y -= (350.0f + 40.0f * static_cast<float>(i % 5)) * dt;
        p.x += std::sin(static_cast<float>(Time::GameClock()) * 2.0f + phase) * 120.0f * dt;
        // The 100-unit margin lets a piece leave the rectangle before it jumps back above the top.
        if (p.y < -size.y * 0.5f - 100.0f) p.y = size.y * 0.5f + 100.0f;
        piece.SetLocalPosition(p);
        piece.SetLocalEulerAngles(piece.LocalEulerAngles() + Vector3(0.0f, 0.0f, 140.0f * dt));
    }
}

namespace {

AnimationClip ScaleClip(std::string name, float length, std::vector<TrackKey> keys) {
    AnimationClip clip;
    clip.name = std::move(name);
    clip.length = length;
    clip.tracks.push_back({"", AnimatedProperty::LocalScale, std::move(keys)});
    return clip;
}

}  // namespace

std::shared_ptr<const AnimatorController> TransitionController() {
    auto controller = std::make_shared<AnimatorController>();
    controller->parameters.push_back({"on", AnimatorParameterType::Bool, false});
    // A new scene opens out of the circle that closed the last one.
    controller->states.push_back(
        {"Open", ScaleClip("Open", 0.4f, {{0.0f, Vector3(30.0f)}, {0.4f, Vector3(0.0f)}})});
    controller->states.push_back(
        {"Close", ScaleClip("Close", 0.45f, {{0.0f, Vector3(0.0f)}, {0.45f, Vector3(30.0f)}})});
    // No transition leads back, so clearing "on" does not reopen the screen.
    controller->transitions.push_back({"Open", "Close", {{"on", true}}});
    return controller;
}

}  // namespace content
