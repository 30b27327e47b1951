#pragma once
// HapticTypes: the haptic kinds the game asks for, those of the platform's haptics package.

#include "engine/services/HapticTypes.h"

using HapticTypes = engine::HapticTypes;
