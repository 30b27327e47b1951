#pragma once
// CurrencyType: the game's two currencies. Windows pick a currency's flight template by its name.

#include <cstdint>
#include <string>

enum class CurrencyType : std::int32_t {
  Money = 0,
  Pixel = 1,
};

// The enumerator's name, or the number for a value that is none of them.
std::string CurrencyTypeName(CurrencyType type);
