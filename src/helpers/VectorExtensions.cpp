#include "helpers/VectorExtensions.h"

#include "platform/core/Random.h"

namespace Wexa::Helpers {

using platform::Vector3;

bool VectorExtensions::IsInBoundArea(Vector3 localPos, Vector3 halfSize) {
    for (int axis = 0; axis < 3; ++axis) {
        if (localPos[axis] < -halfSize[axis] || localPos[axis] > halfSize[axis]) return false;
    }
    return true;
}

bool VectorExtensions::IsBigger(Vector3 self, Vector3 origin, Vector3 comparedTo) {
    const Vector3 toSelf = self - origin;
    const Vector3 toCompared = comparedTo - origin;
    return glm::dot(toSelf, toSelf) > glm::dot(toCompared, toCompared);
}

Vector3 VectorExtensions::GetRandomBetween(Vector3 v1, Vector3 v2) {
    Vector3 point;
    for (int axis = 0; axis < 3; ++axis)
        point[axis] = v1[axis] + (v2[axis] - v1[axis]) * platform::Random::Value();
    return point;
}

float VectorExtensions::Distance2D(Vector3 v1, Vector3 v2) {
    const float dx = v1.x - v2.x;
    const float dz = v1.z - v2.z;
    return dx * dx + dz * dz;
}

}  // namespace Wexa::Helpers
