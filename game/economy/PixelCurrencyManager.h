#pragma once
// PixelCurrencyManager: the pixel balance, kept under "PixelCurrency". The pixel container sets it
// to its fill; the manager does not read the stored value itself.

#include <string_view>

#include "game/economy/CurrencyManager.h"

class PixelCurrencyManager : public ORLEQ::Manager::CurrencyManager<PixelCurrencyManager> {
public:
  std::string_view Key() const override { return "PixelCurrency"; }

private:
  friend class ORLEQ::Manager::Singleton<PixelCurrencyManager>;
  PixelCurrencyManager() = default;
};
