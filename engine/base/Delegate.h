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

#include <atomic>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace engine {

template <class Sig>
class Callback;

// One callable with an identity, so that it can be removed from a Delegate again.
template <class... Args>
class Callback<void(Args...)> {
public:
  Callback() = default;

  // A free function: equal to the same function.
  Callback(void (*fn)(Args...)) : fn_(fn), object_(nullptr) {
    std::memcpy(method_, &fn, sizeof fn);
  }

  // A member function bound to an object: equal to the same binding.
  template <class T, class Method>
    requires std::is_member_function_pointer_v<Method>
  Callback(T* object, Method method)
      : fn_([object, method](Args... args) { (object->*method)(std::forward<Args>(args)...); }),
        object_(object) {
    static_assert(sizeof(Method) <= sizeof method_, "member function pointer too large");
    std::memcpy(method_, &method, sizeof method);
  }

  // Any other callable, captureless lambdas included: equal only to copies of this Callback.
  template <class F>
    requires(std::is_invocable_v<F&, Args...> &&
             !std::is_function_v<std::remove_reference_t<F>> &&
             !std::is_pointer_v<std::decay_t<F>> &&
             !std::is_same_v<std::decay_t<F>, Callback>)
  Callback(F&& f) : fn_(std::forward<F>(f)), object_(&uniqueTag) {
    const std::uint64_t id = nextId.fetch_add(1) + 1;
    std::memcpy(method_, &id, sizeof id);
  }

  void operator()(Args... args) const { fn_(std::forward<Args>(args)...); }
  explicit operator bool() const { return static_cast<bool>(fn_); }

  bool operator==(const Callback& other) const {
    return object_ == other.object_ && std::memcmp(method_, other.method_, sizeof method_) == 0;
  }

private:
  static inline std::atomic<std::uint64_t> nextId{0};
  static inline const char uniqueTag = 0;

  std::function<void(Args...)> fn_;
  const void* object_ = nullptr;
  unsigned char method_[2 * sizeof(void*)] = {};
};

template <class Sig>
class Delegate;

template <class... Args>
class Delegate<void(Args...)> {
public:
  using CallbackType = Callback<void(Args...)>;

  Delegate& operator+=(CallbackType cb) {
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

  // Runs every entry in order with the given arguments.
  void operator()(Args... args) const {
    if (!list_ || list_->empty()) return;
    const std::shared_ptr<const List> snapshot = list_;  // changes during the call copy the list
    for (const auto& cb : *snapshot) cb(args...);
  }
  void Invoke(Args... args) const { (*this)(args...); }

  bool Empty() const { return !list_ || list_->empty(); }
  std::size_t Count() const { return list_ ? list_->size() : 0; }
  void Clear() { list_.reset(); }
  explicit operator bool() const { return !Empty(); }

private:
  using List = std::vector<CallbackType>;

  // Copy-on-write: a list that a running call still reads is copied before it changes.
  List& Writable() {
    if (!list_) list_ = std::make_shared<List>();
    else if (list_.use_count() > 1) list_ = std::make_shared<List>(*list_);
    return *list_;
  }

  std::shared_ptr<List> list_;
};

}  // namespace engine
