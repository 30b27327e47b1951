#pragma once
// Registers the level layout, the traps, the boss and the vehicle extras, and the level loader.

void RegisterLevelClasses();
