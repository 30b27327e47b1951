#include "game/ui/framework/UIBase.h"

#include <typeindex>

#include "engine/core/ClassRegistry.h"

namespace ORLEQ::UIFramework {

std::string UIBase::ToString() const {
  const engine::ClassInfo* info = engine::ClassRegistry::Instance().Find(std::type_index(typeid(*this)));
  return info ? info->fullName : typeid(*this).name();
}

}  // namespace ORLEQ::UIFramework
