#include "game/economy/CurrencyType.h"

std::string CurrencyTypeName(CurrencyType type) {
  switch (type) {
    case CurrencyType::Money: return "Money";
    case CurrencyType::Pixel: return "Pixel";
  }
  return std::to_string(static_cast<std::int32_t>(type));
}
