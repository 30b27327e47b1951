/*
 * Collects the gates below it on waking, inactive ones included, and switches them together.
 */
#include "game/gameplay/LinkDoor.h"

#include "game/gameplay/DecisionDoor.h"

void LinkDoor::Awake() {
  for (DecisionDoor* door : GetComponentsInChildren<DecisionDoor>(true)) doors.emplace_back(door);
}

void LinkDoor::Active(bool active) {
  for (const auto& door : doors)
    if (door) door->Active(active);
}
