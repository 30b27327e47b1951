#pragma once
// Registers the game's windows (with their window declarations) and the components of their
// templates and scenes.
void RegisterUiWindowsClasses();
