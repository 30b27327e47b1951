#pragma once
// PixelCurrencyManager: the pixel balance, kept under "PixelCurrency". The balance is the fill of
// the pixel container: the manager follows the container it adopts and does not read the stored
// value itself (the container restores it).

#include <string>
#include <string_view>

#include "engine/core/Object.h"
#include "game/economy/CurrencyManager.h"

class PixelContainer;

class PixelCurrencyManager : public ORLEQ::Manager::CurrencyManager<PixelCurrencyManager> {
public:
  // A copy of Key(), for code that has no instance.
  static inline std::string CurrencyKey = "PixelCurrency";

  std::string_view Key() const override { return "PixelCurrency"; }

  // The container whose fill is the currency; none before one registers.
  PixelContainer* Container() const;
  // Adopts `container` and sets the currency to its fill on every change.
  void RegistContainer(PixelContainer* container);

private:
  friend class ORLEQ::Manager::Singleton<PixelCurrencyManager>;
  PixelCurrencyManager() { CurrencyKey = std::string(Key()); }

  engine::ObjectHandle container_;
};
