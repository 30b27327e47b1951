/*
 * Reports a pool key already taken by another kind of pool.
 */
#include "game/resources/PoolBase.h"

#include <fmt/format.h>

#include "engine/math/Color.h"
#include "game/core/Extend.h"

namespace ORLEQ::Manager {

void PoolBase::ReportTypeClash(std::string_view key, const PoolBase& stored, std::string_view wanted) {
  // ToString is virtual, so the message names the stored pool's real type beside the wanted one.
  Extend::Error(Extend::Colorful(fmt::format("pool {0} is a {1}, not a {2}", key, stored.ToString(), wanted),
                                 engine::Color::red));
}

}  // namespace ORLEQ::Manager
