/*
 * Forwards to the dispatcher singleton: registering uses Instance(), while removal uses
 * InstanceIfLive() and accepts a null result.
 */
#include "game/core/UpdateExtend.h"

#include "game/core/UpdateManager.h"

void UpdateExtend::Regist(IUpdate* update, UpdateMode mode) { UpdateManager::Instance()->Regist(update, mode); }

void UpdateExtend::Remove(IUpdate* update, UpdateMode mode) {
  if (UpdateManager* updates = UpdateManager::InstanceIfLive()) updates->Remove(update, mode);
}
