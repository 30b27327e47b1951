#pragma once
// RotateTowards: the local axis a self animation works along.

#include <cstdint>

enum class RotateTowards : std::int32_t { X = 0, Y = 1, Z = 2 };
