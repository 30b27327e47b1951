#pragma once
// Bullet's memory comes from the engine's block pool (see BulletMemory.cpp). The physics world
// installs it while the program starts, before any Bullet object exists.

namespace engine {

void UseBlockPoolForBullet();

}  // namespace engine
