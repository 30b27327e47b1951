#pragma once
// ReferencePool: one RPool<T> per in-memory type, keyed by T's short name.

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "engine/math/Color.h"
#include "game/core/Extend.h"
#include "game/core/Singleton.h"
#include "game/resources/RPool.h"
#include "game/core/TypeNames.h"

namespace ORLEQ::Manager {

class ReferencePool : public Singleton<ReferencePool> {
public:
  // A pooled T, made fresh when none is free; none when T's pool is full.
  template <PooledReference T> std::shared_ptr<T> Instantiate() {
    RPool<T>* pool = PoolOf<T>(ShortTypeName<T>());
    return pool ? pool->Instantiate() : nullptr;
  }

  // Returns `obj` to T's pool (creating it); with none, releases T's whole pool.
  template <PooledReference T> void Destory(std::shared_ptr<T> obj) {
    const std::string key = ShortTypeName<T>();
    if (!obj) {
      const auto found = ReferenceMap.find(key);
      if (found == ReferenceMap.end()) return;
      Extend::Log(Extend::Colorful(fmt::format("释放{0}的所有{1}引用", key, ""), engine::Color::yellow));
      found->second->Free();
      ReferenceMap.erase(found);
      return;
    }
    if (RPool<T>* pool = PoolOf<T>(key)) pool->Destroy(std::move(obj));
  }

  // Every pool of T.
  template <PooledReference T> std::vector<RPool<T>*> GetPoolType() {
    std::vector<RPool<T>*> pools;
    for (const auto& [key, pool] : ReferenceMap)
      if (auto* typed = dynamic_cast<RPool<T>*>(pool.get())) pools.push_back(typed);
    return pools;
  }

private:
  friend class Singleton<ReferencePool>;
  ReferencePool() = default;

  // T's pool under `key` (T's short name), created on demand; none (with an error line) when the
  // key holds a pool of another type.
  template <PooledReference T> RPool<T>* PoolOf(const std::string& key) {
    auto found = ReferenceMap.find(key);
    if (found == ReferenceMap.end()) {
      auto made = std::make_unique<RPool<T>>();
      made->Init(defaultMaxCount);
      found = ReferenceMap.emplace(key, std::move(made)).first;
    }
    auto* typed = dynamic_cast<RPool<T>*>(found->second.get());
    if (!typed) PoolBase::ReportTypeClash(key, *found->second, RPool<T>::TypeText());
    return typed;
  }

  static constexpr int defaultMaxCount = 20000;

  std::map<std::string, std::unique_ptr<PoolBase>, std::less<>> ReferenceMap;
};

}  // namespace ORLEQ::Manager
