#pragma once
// ExpectSameTree: two JSON trees hold the same values of the same kinds (dump() alone shows 5 and
// 5u alike, and 0.0 and -0.0 compare equal).

#include <gtest/gtest.h>

#include <cmath>
#include <nlohmann/json.hpp>
#include <string>

namespace engine::test {

inline void ExpectSameTree(const nlohmann::json& a, const nlohmann::json& b, const std::string& where = "") {
  ASSERT_EQ(a.type(), b.type()) << where;
  if (a.is_object()) {
    ASSERT_EQ(a.size(), b.size()) << where;
    for (auto it = a.begin(); it != a.end(); ++it) {
      ASSERT_TRUE(b.contains(it.key())) << where << "/" << it.key();
      ExpectSameTree(*it, b[it.key()], where + "/" + it.key());
    }
  } else if (a.is_array()) {
    ASSERT_EQ(a.size(), b.size()) << where;
    for (std::size_t i = 0; i < a.size(); ++i) ExpectSameTree(a[i], b[i], where + "/" + std::to_string(i));
  } else if (a.is_number_float()) {
    // Bit for bit: both must round the decimal text the same way.
    EXPECT_EQ(std::signbit(a.get<double>()), std::signbit(b.get<double>())) << where;
    EXPECT_EQ(a.get<double>(), b.get<double>()) << where;
  } else {
    EXPECT_EQ(a, b) << where;
  }
}

}  // namespace engine::test
