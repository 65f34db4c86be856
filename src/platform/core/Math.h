#pragma once

#define GLM_FORCE_SILENT_WARNINGS
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/gtx/quaternion.hpp>

namespace platform {

// Axes: +X right, +Y up, +Z forward. Seen through a camera the world is left-handed: looking
// along +Z with +Y up, +X is on the right of the screen (cameras use left-handed view and
// projection matrices). Positive angles about Y turn +Z towards +X.

using Vector2 = glm::vec2;
using Vector3 = glm::vec3;
using Vector4 = glm::vec4;
using Quaternion = glm::quat;
using Matrix4 = glm::mat4;
// r, g, b, a in [0, 1].
using Color = glm::vec4;

// Rotation from Euler angles in degrees, applied z first, then x, then y.
Quaternion EulerToQuaternion(const Vector3& degrees);
// The inverse of EulerToQuaternion, each angle in [0, 360).
Vector3 QuaternionToEuler(const Quaternion& q);

}  // namespace platform
