#pragma once
// Registers the economy's classes (the upgrade records) with the engine's class registry, in
// declaration order.

void RegisterEconomyClasses();
