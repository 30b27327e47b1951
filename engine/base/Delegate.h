#pragma once
// Delegate: a multicast callback list.
//
// Guarantees:
// - `+=` appends an entry; `-=` removes the last entry equal to the given one (nothing if none).
// - Invoking runs the entries as the list was when the call began: an entry added or removed during
//   a call takes effect from the next call. A steady-state call allocates nothing.
// - Equality: a member function bound to an object equals the same binding; a free function equals
//   itself; any other callable (a lambda) equals only copies of the Callback it was wrapped in.
// - Invoking an empty list does nothing. An exception thrown by an entry leaves the call at once.
// - Owners: a member function bound to an object whose type has an owner token (every engine
//   object, engine/base/OwnerToken.h) belongs to that object; so does a callable given with an owner,
//   `{this, [this] { ... }}`. A callback whose owner is gone does nothing when called; a delegate
//   skips such entries, even one whose owner goes during the call, and drops them at its next call
//   or addition (that drop may allocate, once). Count and Empty see only entries whose owner lives.
//   A binding to an object equals only a binding to that same object, not to one made later at
//   its address.
// - So an engine object that subscribes needs no removal to be safe; removing (in OnDisable or
//   OnDestroy) is still right where it must stop listening before it is freed.

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/base/OwnerToken.h"

namespace engine {

template <class Sig> class Callback;

// One callable with an identity, so that it can be removed from a Delegate again.
template <class... Args> class Callback<void(Args...)> {
public:
  Callback() = default;

  // A free function: equal to the same function.
  Callback(void (*fn)(Args...)) : fn_(fn), object_(nullptr) { std::memcpy(method_, &fn, sizeof fn); }

  // A member function bound to an object: equal to the same binding; owned by the object when its
  // type has an owner token.
  template <class T, class Method>
  requires std::is_member_function_pointer_v<Method> Callback(T* object, Method method)
      : fn_([object, method](Args... args) { (object->*method)(std::forward<Args>(args)...); }),
        object_(object),
        owner_(OwnerTokenFor(object)) {
    static_assert(sizeof(Method) <= sizeof method_, "member function pointer too large");
    std::memcpy(method_, &method, sizeof method);
  }

  // Any other callable, captureless lambdas included: equal only to copies of this Callback.
  template <class F>
  requires(std::is_invocable_v<F&, Args...> && !std::is_function_v<std::remove_reference_t<F>> &&
           !std::is_pointer_v<std::decay_t<F>> && !std::is_same_v<std::decay_t<F>, Callback>) Callback(F&& f)
      : fn_(std::forward<F>(f)), object_(&uniqueTag) {
    const std::uint64_t id = nextId.fetch_add(1) + 1;
    std::memcpy(method_, &id, sizeof id);
  }

  // Any other callable owned by `owner`, an object with an owner token: as above, and doing
  // nothing once the owner is gone.
  template <class T, class F>
  requires(std::is_invocable_v<F&, Args...> && !std::is_member_function_pointer_v<std::decay_t<F>> && HasOwnerToken<T>)
      Callback(T* owner, F&& f)
      : Callback(std::forward<F>(f)) {
    owner_ = OwnerTokenFor(owner);
  }

  // Nothing once the owner is gone.
  void operator()(Args... args) const {
    if (owner_.Alive()) fn_(std::forward<Args>(args)...);
  }
  explicit operator bool() const { return static_cast<bool>(fn_); }
  // False once the owner is gone; a callback without owner is always alive.
  bool Alive() const { return owner_.Alive(); }
  OwnerToken owner() const { return owner_; }

  bool operator==(const Callback& other) const {
    // The owner too: a binding to a new object at a freed one's address is another binding.
    return object_ == other.object_ && owner_ == other.owner_ &&
           std::memcmp(method_, other.method_, sizeof method_) == 0;
  }

private:
  static inline std::atomic<std::uint64_t> nextId{0};
  static inline const char uniqueTag = 0;

  std::function<void(Args...)> fn_;
  const void* object_ = nullptr;
  unsigned char method_[2 * sizeof(void*)] = {};
  OwnerToken owner_;
};

template <class Sig> class Delegate;

template <class... Args> class Delegate<void(Args...)> {
public:
  using CallbackType = Callback<void(Args...)>;

  Delegate& operator+=(CallbackType cb) {
    if (list_) DropGone();  // a list only added to does not keep its dead
    Writable().push_back(std::move(cb));
    return *this;
  }

  Delegate& operator-=(const CallbackType& cb) {
    if (!list_) return *this;
    for (auto i = list_->size(); i-- > 0;) {
      if ((*list_)[i] == cb) {
        auto& list = Writable();
        list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
        break;
      }
    }
    return *this;
  }

  // Runs every entry whose owner lives, in order, with the given arguments.
  void operator()(Args... args) const {
    if (!list_ || list_->empty()) return;
    // Before the call, not after it: an entry may destroy the delegate itself.
    DropGone();
    const std::shared_ptr<const List> snapshot = list_;  // changes during the call copy the list
    for (const auto& cb : *snapshot) cb(args...);        // an entry whose owner went meanwhile does nothing
  }
  void Invoke(Args... args) const { (*this)(args...); }

  bool Empty() const { return Count() == 0; }
  std::size_t Count() const {
    if (!list_) return 0;
    std::size_t live = 0;
    for (const auto& cb : *list_) live += cb.Alive() ? 1 : 0;
    return live;
  }
  void Clear() { list_.reset(); }
  explicit operator bool() const { return !Empty(); }

private:
  using List = std::vector<CallbackType>;

  // Copy-on-write: a list that a running call still reads is copied before it changes.
  List& Writable() const {
    if (!list_) list_ = std::make_shared<List>();
    else if (list_.use_count() > 1) list_ = std::make_shared<List>(*list_);
    return *list_;
  }

  // Drops the entries whose owner is gone; touches (and copies) the list only when there are some.
  void DropGone() const {
    const auto gone = [](const CallbackType& cb) { return !cb.Alive(); };
    if (std::any_of(list_->begin(), list_->end(), gone)) std::erase_if(Writable(), gone);
  }

  mutable std::shared_ptr<List> list_;  // mutable: a call drops entries whose owner is gone
};

}  // namespace engine
