#pragma once
// PoolBase: what every pool flavour shares — its holder, its capacity figure and Free().

#include <string>
#include <string_view>

#include "engine/core/Object.h"
#include "engine/core/Transform.h"

namespace ORLEQ::Manager {

class PoolBase {
public:
  virtual ~PoolBase() = default;

  // Empties the pool and disables it (capacity 0).
  virtual void Free() = 0;
  // The pool's text form: its full type name.
  virtual std::string ToString() const = 0;

  // Logs that the pool under `key` is not of the flavour a caller asked for.
  static void ReportTypeClash(std::string_view key, const PoolBase& stored, std::string_view wanted);

  // Transform of the pool's holder object; none for in-memory pools.
  engine::Ref<engine::Transform> poolParent;
  // The queue length at which a pool with no free entry refuses to make more.
  int maxCount = 0;
};

}  // namespace ORLEQ::Manager
