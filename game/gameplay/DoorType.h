#pragma once
// DoorType: what a gate changes on the gun.

#include <string>

enum class DoorType { FireRate = 0, FireDistance = 1, MuzzleCount = 2 };

// "FireRate", "FireDistance", "MuzzleCount"; the number for anything else.
std::string DoorTypeName(DoorType type);
bool IsDoorType(DoorType type);
