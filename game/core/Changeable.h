#pragma once
// Changeable<T>: an observable value. Listeners are called at once on registration and on every
// change, before the new value is stored: while they run, Value() still reads the old one.

#include <utility>

#include "engine/base/Delegate.h"

template <class T> class Changeable {
public:
  using ValueChangeAction = engine::Delegate<void(T)>;

  Changeable() = default;
  explicit Changeable(T value) : value(std::move(value)) {}

  const T& Value() const { return value; }
  // Nothing when `v` equals the current value.
  void SetValue(T v) {
    if (value == v) return;
    if (!onValueChange.Empty()) onValueChange(v);
    value = std::move(v);
  }

  void Regist(typename ValueChangeAction::CallbackType action) {
    if (!action) return;
    action(value);
    onValueChange += std::move(action);
  }
  void Remove(const typename ValueChangeAction::CallbackType& action) { onValueChange -= action; }
  void Clear() { onValueChange.Clear(); }

private:
  T value{};
  ValueChangeAction onValueChange;
};
