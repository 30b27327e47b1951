#include "game/ui/windows/ZuTweenDriverBase.h"

ZuTweenDriverBase* ZuTweenDriverBase::OnComplete(std::function<void()> action) {
  _onComplete = std::move(action);
  return this;
}

void ZuTweenDriverBase::ClearCompleteAction() { _onComplete = nullptr; }

void ZuTweenDriverBase::InvokeCompleteAction() {
  if (!_onComplete) return;
  // The action may start a new tween that sets a new action.
  const std::function<void()> action = _onComplete;
  action();
}
