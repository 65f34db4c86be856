#pragma once

#include <memory>

#include "platform/physics/PhysicsWorld.h"

namespace platform {

// The physics world on Bullet.
std::unique_ptr<PhysicsWorld> CreateBulletWorld();

}  // namespace platform
