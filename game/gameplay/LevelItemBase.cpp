/*
 * Caches the box collider on waking; an overriding Awake must call this one to keep that.
 */
#include "game/gameplay/LevelItemBase.h"

#include "engine/core/GameObject.h"

void LevelItemBase::Awake() { collider = GetComponent<engine::BoxCollider>(); }
