#pragma once
// Registers the pixel subsystem's components and records.

void RegisterPixelsClasses();
