#pragma once
// Registers the navigation module's classes (surfaces, agents, links) with their authored fields
// (idempotent).

namespace engine {

void RegisterNavClasses();

}  // namespace engine
