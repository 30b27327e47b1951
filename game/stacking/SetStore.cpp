/*
 * Moves objects out of the visitor's container into its own, paced by the visitor's stack.
 */
#include "game/stacking/SetStore.h"

#include "game/stacking/ContainerObject.h"

void SetStore::Store() { Transfer(tarContainer.get(), selfContainer.get()); }

void SetStore::CalculateValue(float& outInterval, int& outPreCount) {
  ValuesFor(tarContainer ? tarContainer->Room() : 0, outInterval, outPreCount);
}
