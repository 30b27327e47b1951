#pragma once
// Registers the stacking classes: collectables, containers, sorters, stores and the demo walker.

void RegisterStackingClasses();
