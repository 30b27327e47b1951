#pragma once
// RPool<T>: a pool of in-memory objects. Handed-out objects are shared with the caller; the queue
// holds the returned ones, and an object lives while either holds it.

#include <concepts>
#include <memory>
#include <string>
#include <type_traits>

#include "engine/math/Color.h"
#include "game/core/Extend.h"
#include "game/resources/PoolBase.h"
#include "game/resources/PoolQueue.h"
#include "game/resources/ReferenceBase.h"
#include "game/core/TypeNames.h"

namespace ORLEQ::Manager {

template <class T>
concept PooledReference = std::is_base_of_v<ReferenceBase, T> && std::default_initializable<T>;

template <PooledReference T> class RPool final : public PoolBase {
public:
  RPool& Init(int maxCount) {
    rpool.clear();
    this->maxCount = maxCount;
    return *this;
  }

  // A free object, else a new one, woken; none when the pool is full.
  std::shared_ptr<T> Instantiate() {
    std::shared_ptr<T> found;
    if (!TryGetFree(found)) return nullptr;
    if (found) return found;
    auto made = std::make_shared<T>();
    made->Wake();
    return made;
  }

  // Takes the first queued object that is not active, woken, into `obj`. True with none when the
  // caller may make a new one; false when the pool is full.
  bool TryGetFree(std::shared_ptr<T>& obj) {
    obj.reset();
    for (std::size_t visits = rpool.size(); visits > 0; --visits) {
      std::shared_ptr<T> entry = rpool.pop_front();
      if (!entry->active()) {
        entry->Wake();
        obj = std::move(entry);
        return true;
      }
      rpool.push_back(std::move(entry));
    }
    if (rpool.size() < static_cast<std::size_t>(maxCount)) return true;
    Extend::Log(Extend::Colorful("对象已经new最大数量", engine::Color::yellow));
    return false;
  }

  // Takes `obj` back, recycled.
  void Destroy(std::shared_ptr<T> obj) {
    if (!obj) return;
    obj->Recycle();
    rpool.push_back(std::move(obj));
  }

  // Drops the queued objects; the pool makes nothing more.
  void Free() override {
    rpool.clear();
    maxCount = 0;
  }

  std::string ToString() const override { return TypeText(); }
  // The full type name of this kind of pool.
  static std::string TypeText() { return "ORLEQ.Manager.RPool<" + FullTypeName<T>() + ">"; }

private:
  PoolQueue<std::shared_ptr<T>> rpool;
};

}  // namespace ORLEQ::Manager
