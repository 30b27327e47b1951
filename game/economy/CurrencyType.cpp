/*
 * Names currencies from a table, so a new enumerator needs its own row or it is named by its
 * number.
 */
#include "game/economy/CurrencyType.h"

#include "engine/base/EnumTable.h"

namespace {

constexpr engine::EnumEntry<CurrencyType> kEntries[] = {{CurrencyType::Money, "Money"}, {CurrencyType::Pixel, "Pixel"}};

}  // namespace

std::string CurrencyTypeName(CurrencyType type) { return engine::EnumName<CurrencyType>(kEntries, type); }
