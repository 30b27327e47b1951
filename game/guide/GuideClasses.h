#pragma once
// Registers the tutorial's components and its window (idempotent).
void RegisterGuideClasses();
