/*
 * Names a window by its concrete class, since typeid of *this sees the runtime type.
 */
#include "game/ui/framework/UIBase.h"

#include <typeinfo>

#include "game/core/TypeNames.h"

namespace ORLEQ::UIFramework {

std::string UIBase::ToString() const { return FullTypeName(typeid(*this)); }

}  // namespace ORLEQ::UIFramework
