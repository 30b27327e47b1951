#pragma once
// AIBase: a navigation-mesh character — its agent, its visual model (the child "Render") with the
// animator under it, and its state machine.

#include <memory>

#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/nav/NavMeshAgent.h"
#include "game/characters/AIFSM.h"
#include "game/core/IUpdate.h"
#include "game/resources/IPool.h"

class AIBase : public engine::MonoBehaviour, public IPool, public IUpdate {
public:
  AIBase();
  ~AIBase() override;

  engine::Transform* Render() const { return render_.get(); }
  AIFSM& fsm() const { return *fsm_; }

  // False while the agent's path is being found; then whether it stands within its stopping
  // distance of the end.
  bool Reach() const;
  bool SetDestination(engine::Vec3 position);

  void Wake() override = 0;
  void Recycle() override = 0;
  void GameUpdate() override = 0;

protected:
  // The creation hook: binds the agent, the model and its animator.
  void Awake() override;
  // Whether the set-up is whole; reported once at creation when it is not.
  bool Ready() const { return animator && agent && render_; }

  engine::Ref<engine::Animator> animator;
  engine::Ref<engine::NavMeshAgent> agent;
  engine::Ref<engine::Transform> render_;

private:
  std::unique_ptr<AIFSM> fsm_;
};
