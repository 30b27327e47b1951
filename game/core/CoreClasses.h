#pragma once
// Registers the core runtime's classes with the engine's class registry, in declaration order.

void RegisterCoreRuntimeClasses();
