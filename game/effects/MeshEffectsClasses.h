#pragma once
// Registers the mesh effects: crack, deformation and editing, combining and avatars, slicing.

void RegisterMeshEffectsClasses();
