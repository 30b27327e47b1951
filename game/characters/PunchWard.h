#pragma once
// PunchWard: the direction a pulse sweeps its curve in.

#include <cstdint>

enum class PunchWard : std::int32_t { Forward = 0, Backward = 1 };
