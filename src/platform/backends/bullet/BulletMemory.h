#pragma once

namespace platform::bullet {

// Hands Bullet's allocations to free lists of a few block sizes, refilled from the heap: a world
// that adds and removes the same shapes, pairs and tree nodes step after step takes no new
// memory. Blocks come back zeroed, as from Bullet's own allocator. Set once, before Bullet
// allocates anything (the backend does it as the program starts).
void PoolBulletMemory();

}  // namespace platform::bullet
