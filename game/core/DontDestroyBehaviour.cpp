/*
 * Passes its own object to Extend::DontDestory when it awakes.
 */
#include "game/core/DontDestroyBehaviour.h"

#include "game/core/Extend.h"

void DontDestroyBehaviour::Awake() { Extend::DontDestory(gameObject()); }
