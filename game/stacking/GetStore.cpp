/*
 * Moves objects out of its own container into the visitor's, paced by its own stack.
 */
#include "game/stacking/GetStore.h"

#include "game/stacking/ContainerObject.h"

void GetStore::Store() { Transfer(selfContainer.get(), tarContainer.get()); }

void GetStore::CalculateValue(float& outInterval, int& outPreCount) {
  ValuesFor(selfContainer ? selfContainer->Room() : 0, outInterval, outPreCount);
}
