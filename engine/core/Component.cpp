/*
 * Forwards name, tag and transform requests to the owning game object, giving null or an empty
 * string while there is none, and hands changes of the enabled flag to the world.
 */
#include "engine/core/Component.h"

#include "engine/core/ClassRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace engine {

Transform* Component::transform() const { return gameObject_ ? gameObject_->transform() : nullptr; }

const std::string& Component::name() const {
  // The function returns a reference, so the ownerless case needs a string that outlives the call.
  static const std::string none;
  return gameObject_ ? gameObject_->name() : none;
}

void Component::SetName(std::string name) {
  if (gameObject_) gameObject_->SetName(std::move(name));
}

const std::string& Component::tag() const {
  static const std::string none;
  return gameObject_ ? gameObject_->tag() : none;
}

bool Component::CompareTag(std::string_view tag) const { return gameObject_ && gameObject_->CompareTag(tag); }

void Component::SetEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  // The flag is already stored; for template assets, or while the world is building, nothing more
  // happens here.
  if (World* w = World::Current(); w && gameObject_ && !gameObject_->IsAsset() && !w->IsBuilding())
    w->RefreshComponent(this);
}

void Component::Describe(FieldVisitor&) {}

std::string_view Component::TypeName() const { return RegisteredName(*this); }

}  // namespace engine
