/*
 * Names a manager's own scene object after its class, in brackets.
 */
#include "game/core/MonoSingleton.h"

#include "game/core/CompilerTypeName.h"

namespace ORLEQ::Manager {

std::string SingletonObjectName(const std::type_info& type) { return "[" + CompilerShortTypeName(type) + "]"; }

}  // namespace ORLEQ::Manager
