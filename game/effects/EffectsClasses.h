#pragma once
// Registers the effects manager and the run effects (idempotent).

void RegisterEffectsClasses();
