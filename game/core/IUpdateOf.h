#pragma once
// IUpdateOf<T1 ... T5>: ticks that take one to five values. Offered for callers that drive them
// themselves; the update dispatcher does not.

template <class... Values> class IUpdateOf {
  static_assert(sizeof...(Values) >= 1 && sizeof...(Values) <= 5, "IUpdateOf takes one to five value types");

public:
  virtual ~IUpdateOf() = default;
  virtual void GameUpdate(Values... values) = 0;
};
