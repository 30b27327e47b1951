#pragma once
// Registers the free-roaming controls (joystick, keyboard, dragging) with their authored fields.

void RegisterCharacterInputClasses();
