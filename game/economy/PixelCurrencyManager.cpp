/*
 * Follows a container through an object handle resolved at each use, so a destroyed container
 * yields nullptr instead of a dangling pointer.
 */
#include "game/economy/PixelCurrencyManager.h"

#include "game/pixels/PixelContainer.h"

PixelContainer* PixelCurrencyManager::Container() const {
  return dynamic_cast<PixelContainer*>(engine::ObjectTable::Resolve(container_));
}

void PixelCurrencyManager::RegistContainer(PixelContainer* container) {
  if (!container) return;
  container_ = container->handle();
  container->RegistOnRoomChange([this](int n) { SetCurrency(n); });
}
