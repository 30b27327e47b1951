#pragma once
// Registers the UI framework's classes with the engine's class registry, in declaration order.
// Window classes register themselves with WinAttribute::Register.

void RegisterUiFrameworkClasses();
