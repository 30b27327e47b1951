#pragma once
// Registers the run's classes: the player, the gun and bullets, gates and targets (idempotent).

void RegisterGameplayClasses();
