#pragma once
// CurrencyManager<T>: an integer currency kept under a stored-settings key. Every write tells the
// listeners first and then stores the value, so a listener already reads the new balance.

#include <algorithm>
#include <limits>
#include <string_view>
#include <utility>

#include "engine/base/Delegate.h"
#include "game/core/PlayerPrefsHelp.h"
#include "game/core/Singleton.h"

namespace ORLEQ::Manager {

template <class T> class CurrencyManager : public Singleton<T> {
public:
  using CurrencyChangeAction = engine::Delegate<void(int)>;

  // The stored-settings key of this currency.
  virtual std::string_view Key() const = 0;

  int Currency() const { return currency; }
  // Notifies, then stores.
  void SetCurrency(int value) {
    currency = value;
    if (!onCurrencyChange.Empty()) onCurrencyChange(value);
    PlayerPrefsHelp::Save(Key(), currency);
  }
  // Adds `value` (negative to spend). There is no lower bound: callers check affordability. The
  // sum saturates at the ends of the integer range instead of wrapping around.
  void Earn(int value) {
    const long long sum = static_cast<long long>(Currency()) + value;
    SetCurrency(
        static_cast<int>(std::clamp<long long>(sum, std::numeric_limits<int>::min(), std::numeric_limits<int>::max())));
  }

  // Calls the listener at once with the balance, then on every change.
  void RegistOnCurrencyChangeAction(typename CurrencyChangeAction::CallbackType action) {
    if (!action) return;
    action(currency);
    onCurrencyChange += std::move(action);
  }

protected:
  CurrencyManager() = default;
  virtual ~CurrencyManager() = default;

  int currency = 0;
  CurrencyChangeAction onCurrencyChange;
};

}  // namespace ORLEQ::Manager
