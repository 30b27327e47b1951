#pragma once
// Cube: the plain stackable collectable.

#include "game/stacking/CollectableObjectBase.h"

class Cube : public CollectableObjectBase {};
