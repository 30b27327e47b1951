#pragma once
// PixelPieceTag: the part kinds of pixel models. None also stands for every part where an
// operation takes a tag.

#include <cstdint>

enum class PixelPieceTag : std::int32_t { None = 0, Car = 1, Wheel = 2, Gun = 3, Other = 4 };
