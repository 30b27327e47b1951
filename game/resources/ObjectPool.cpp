/*
 * Holds the parts of the pool front end that do not depend on the pooled type: finding the holder,
 * deriving keys and logging a missing pool.
 */
#include "game/resources/ObjectPool.h"

#include "engine/math/Color.h"
#include "game/core/Extend.h"

namespace ORLEQ::Manager {

engine::GameObject* ObjectPool::Root() {
  if (engine::GameObject* live = root.get()) return live;
  engine::GameObject* found = engine::GameObject::Find("[ObjectPool]");
  // Created only when neither the stored reference nor the scene has a holder.
  if (!found) found = Extend::DontDestory(engine::GameObject::Create("[ObjectPool]"));
  root = found;
  return found;
}

std::string_view ObjectPool::KeyOf(std::string_view path) {
  // The result is a view into `path`, so it lives no longer than that text.
  const auto slash = path.rfind('/');
  return slash == std::string_view::npos ? path : path.substr(slash + 1);
}

void ObjectPool::LogMissingPool(std::string_view key) {
  Extend::Log(Extend::Colorful(std::string(key) + " 池子不存在！", engine::Color::red));
}

}  // namespace ORLEQ::Manager
