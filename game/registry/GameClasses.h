#pragma once
// Registers every class of the game with the engine's class registry, in declaration order.
// Programs call it once at start-up, before loading content.

void RegisterGameClasses();
