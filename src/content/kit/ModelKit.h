#pragma once

#include "platform/core/Math.h"
#include "platform/render/Material.h"

// What the procedural models (the swords, the forge's pieces and rooms) share.
namespace content {

// The matrix that places a part of a model: scaled, then turned, then moved.
inline platform::Matrix4 Place(const platform::Vector3& position,
                               const platform::Vector3& euler = platform::Vector3(0.0f),
                               const platform::Vector3& scale = platform::Vector3(1.0f)) {
    return glm::translate(platform::Matrix4(1.0f), position) *
           glm::mat4_cast(platform::EulerToQuaternion(euler)) *
           glm::scale(platform::Matrix4(1.0f), scale);
}

// A material of a model: its colour, how metallic and how smooth, and a glow (none unless given).
inline platform::Material Surface(const char* name, platform::Color color, float metallic,
                                  float smoothness,
                                  platform::Color emission = platform::Color(0.0f, 0.0f, 0.0f,
                                                                             1.0f)) {
    return platform::Material{.name = name,
                              .color = color,
                              .emission = emission,
                              .metallic = metallic,
                              .smoothness = smoothness};
}

}  // namespace content
