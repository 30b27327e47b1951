/*
 * Pins down the order inside a value change: listeners get the new value as their argument while
 * Value() still returns the old one, and setting an equal value tells nobody.
 */
#include <gtest/gtest.h>

#include <vector>

#include "game/core/Changeable.h"

namespace core_test {
namespace {

TEST(Changeable, ListenersHearAChangeBeforeItIsStored) {
  Changeable<int> value(5);
  std::vector<std::pair<int, int>> heard;  // (new value, value read inside)
  const Changeable<int>::ValueChangeAction::CallbackType listener = [&](int v) {
    heard.emplace_back(v, value.Value());
  };
  // The callback is kept in a variable because Remove() below needs the same one again; the lambda
  // on the next line stays registered.
  value.Regist(listener);
  value.Regist([&](int v) { heard.emplace_back(-v, value.Value()); });
  EXPECT_EQ(heard, (std::vector<std::pair<int, int>>{{5, 5}, {-5, 5}})) << "called at once on registration";
  heard.clear();

  value.SetValue(5);
  EXPECT_TRUE(heard.empty());
  value.SetValue(6);
  EXPECT_EQ(heard, (std::vector<std::pair<int, int>>{{6, 5}, {-6, 5}}));
  EXPECT_EQ(value.Value(), 6);

  heard.clear();
  value.Remove(listener);
  value.SetValue(7);
  EXPECT_EQ(heard, (std::vector<std::pair<int, int>>{{-7, 6}}));
  value.Clear();
  value.SetValue(8);
  // The one entry left is from the change to 7; the change to 8 reached nobody.
  EXPECT_EQ(heard.size(), 1u);
}

TEST(Changeable, DefaultHoldsTheTypesDefault) {
  Changeable<int> value;
  int heard = -1;
  value.Regist([&](int v) { heard = v; });
  EXPECT_EQ(heard, 0);
}

}  // namespace
}  // namespace core_test
