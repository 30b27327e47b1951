/*
 * Logs one error line naming the key, the stored pool's own type text and the type wanted.
 */
#include "game/resources/PoolBase.h"

#include <fmt/format.h>

#include "engine/math/Color.h"
#include "game/core/Extend.h"

namespace ORLEQ::Manager {

void PoolBase::ReportTypeClash(std::string_view key, const PoolBase& stored, std::string_view wanted) {
  Extend::ErrorLine("pool {0} is a {1}, not a {2}", key, stored.ToString(), wanted);
}

}  // namespace ORLEQ::Manager
