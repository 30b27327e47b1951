/*
 * Runs the character's movement as coroutines. The loop started by Wake() creates the task named
 * by locoState, steps it to its end and reads the name again, so a task picks its successor by
 * setting locoState before it returns. On a link, ChooseLink() fills linkStart, linkEnd and
 * linkRotate for the jump and climb tasks, which stop the agent and move the transform themselves
 * until the link is completed.
 */
#include "game/characters/AgentLocomotion.h"

#include <cmath>

#include <fmt/format.h>

#include "engine/core/FieldVisitor.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/nav/OffMeshLink.h"
#include "game/core/CoroutineManager.h"
#include "game/core/Extend.h"
#include "game/core/UpdateManager.h"
#include "game/core/WaitForSeconds.h"

using engine::Vec3;
using ORLEQ::Coroutine::CoroutineManager;
using ORLEQ::Coroutine::WaitForSeconds;

namespace {

constexpr float kJumpTime = 0.45f;
constexpr float kJumpHeight = 0.4f;

}  // namespace

void AgentLocomotion::Awake() {
  AIBehaviour::Awake();
  // Links are the tasks' to traverse.
  if (agent) agent->SetAutoTraverseOffMeshLink(false);
}

void AgentLocomotion::OnDestroy() {
  // A dead character's task may still hold this object: it must not outlive it.
  StopLoop();
  AIBehaviour::OnDestroy();
}

void AgentLocomotion::StopLoop() {
  if (loop_) CoroutineManager::Instance().Stop(loop_);
  loop_.reset();
}

void AgentLocomotion::Wake() {
  if (!Ready()) return;
  // Stopping the old loop first means that repeated calls leave at most one running.
  StopLoop();
  UpdateManager::Instance();  // the dispatcher steps the tasks
  loop_ = CoroutineManager::Instance().Start(LocomotionLoop(), this);
}

void AgentLocomotion::Recycle() {
  if (fsm().CurState() != AIState::Dead) StopLoop();
  fsm().SwitchState(AIState::Idle);
  locoState = "Locomotion_Stand";
}

ORLEQ::Coroutine::Routine AgentLocomotion::LocomotionLoop() {
  while (fsm().CurState() != AIState::Dead) {
    if (fsm().debug) Extend::Log(fmt::format("{0}: 当前执行{1}函数", name(), locoState));
    Routine task = RunTask(locoState);
    while (task.MoveNext()) {
      // The task is stepped by hand here, so its wait object is handed on to the outer coroutine,
      // whose handle ticks it; without this the pause would be lost.
      if (ORLEQ::Coroutine::IWait* wait = task.CurrentWait()) co_yield wait;
      else co_yield nullptr;
    }
  }
}

ORLEQ::Coroutine::Routine AgentLocomotion::RunTask(std::string task) {
  if (task == "Locomotion_Move") return Locomotion_Move();
  if (task == "Locomotion_Jump") return Locomotion_Jump();
  if (task == "Locomotion_Climb") return Locomotion_Climb();
  return Locomotion_Stand();
}

float AgentLocomotion::LevelSpeed() const {
  Vec3 velocity = agent->velocity();
  velocity.y = 0.0f;
  return glm::length(velocity);
}

void AgentLocomotion::SpeedBlend(float s) {
  // Dead is final until someone outside changes it: the blend must not walk it back to Idle.
  if (fsm().CurState() == AIState::Dead) return;
  // With the defaults, Run needs more than 1.5 + 4.0 = 5.5; a speed of 3 walks, and 0.1 or less
  // idles.
  if (s > walkSpeed + runSpeed) {
    fsm().SwitchState(AIState::Run);
    Walk(1.0f);
  } else if (s > speedThreshold) {
    fsm().SwitchState(AIState::Walk);
    Walk(0.5f);
  } else {
    fsm().SwitchState(AIState::Idle);
    Walk(0.0f);
  }
}

ORLEQ::Coroutine::Routine AgentLocomotion::Locomotion_Stand() {
  do {
    SpeedBlend(LevelSpeed());
    co_yield nullptr;
    // The state may have become Dead while the task was suspended; returning lets the loop see it
    // and end.
    if (fsm().CurState() == AIState::Dead) co_return;
  } while (agent->remainingDistance() == 0.0f);
  locoState = "Locomotion_Move";
  co_yield nullptr;
}

ORLEQ::Coroutine::Routine AgentLocomotion::Locomotion_Move() {
  while (true) {
    SpeedBlend(LevelSpeed());
    co_yield nullptr;
    if (fsm().CurState() == AIState::Dead) co_return;
    if (agent->isOnOffMeshLink()) {
      Walk(0.0f);
      locoState = ChooseLink();
      // Returning without a yield lets the loop start the link task in the same step.
      co_return;
    }
    if (agent->remainingDistance() == 0.0f) break;
  }
  locoState = "Locomotion_Stand";
  co_yield nullptr;
}

std::string AgentLocomotion::ChooseLink() {
  const engine::OffMeshLinkData& link = agent->currentOffMeshLinkData();
  const Vec3 here = transform()->position();
  // The nearer end becomes the start, so a link can be taken from either side.
  if (engine::Distance(here, link.startPos) < engine::Distance(here, link.endPos)) {
    linkStart = link.startPos;
    linkEnd = link.endPos;
  } else {
    linkStart = link.endPos;
    linkEnd = link.startPos;
  }
  Vec3 along = linkEnd - linkStart;
  along.y = 0.0f;
  // A vertical link has no level direction to face, so the previous rotation is kept.
  if (glm::length(along) > 1e-6f) linkRotate = engine::LookRotation(along);
  return link.linkType == engine::OffMeshLinkType::LinkTypeManual ? "Locomotion_Climb" : "Locomotion_Jump";
}

ORLEQ::Coroutine::Routine AgentLocomotion::Locomotion_Jump() {
  fsm().SwitchState(AIState::Jump);
  const Vec3 start = transform()->position();
  agent->SetIsStopped(true);
  Jump();
  transform()->SetRotation(linkRotate);
  const engine::Ref<engine::OffMeshLink> link = agent->currentOffMeshLinkData().offMeshLink;
  if (link) link->SetActivated(false);
  float elapsed = 0.0f;
  // The arc advances only while the jump animation plays.
  while (!(elapsed > kJumpTime)) {
    if (animator->GetCurrentAnimatorStateInfo(0).IsName("Jump")) {
      elapsed += engine::Time::deltaTime();
      const float t = elapsed / kJumpTime;
      // At 0.225 s, t is 0.5 and the sine is 1, which puts the character 0.4 above the middle of
      // the straight line.
      transform()->SetPosition(engine::LerpVec(start, linkEnd, t) +
                               engine::kVecUp * (std::sin(t * engine::Mathf::kPI) * kJumpHeight));
    }
    co_yield nullptr;
  }
  if (link) link->SetActivated(true);
  // The last step may take t past 1, so the exact end is set before the link is completed.
  transform()->SetPosition(linkEnd);
  agent->CompleteOffMeshLink();
  WaitForSeconds land(1.5f);
  // The agent stays stopped during the landing; `land` lives in the coroutine's frame, so it
  // outlasts the wait.
  co_yield land;
  agent->SetIsStopped(false);
  locoState = "Locomotion_Stand";
  co_yield nullptr;
}

ORLEQ::Coroutine::Routine AgentLocomotion::Locomotion_Climb() {
  fsm().SwitchState(AIState::Climb);
  // For link ends at heights 0 and 3, a character above 1.5 counts as being at the top.
  if (transform()->position().y > (linkStart.y + linkEnd.y) * 0.5f) {
    // At the top already: down is a jump.
    locoState = "Locomotion_Jump";
    co_return;
  }
  agent->SetIsStopped(true);
  transform()->SetPosition(linkStart);
  transform()->SetRotation(linkRotate);
  Climb(true);
  const engine::Ref<engine::OffMeshLink> link = agent->currentOffMeshLinkData().offMeshLink;
  if (link) link->SetActivated(false);
  // Where the last pull-up begins: the foot of the climb until the climbing moves it on.
  Vec3 topStart = linkStart;
  bool climbing = true;
  WaitForSeconds step(0.01f);
  while (climbing) {
    transform()->SetRotation(linkRotate);
    const Vec3 here = transform()->position();
    // The pull-up begins once the height left is within the agent's own: with height 2 and an end
    // at 3, from 1 upwards.
    if (agent->height() >= std::abs(linkEnd.y - here.y)) {
      Climb(false);
      ClimbToTop(true);
      const engine::AnimatorStateInfo info = animator->GetCurrentAnimatorStateInfo(0);
      if (info.IsName("Climbing To Top")) {
        // The clip's progress drives the position, so the body reaches linkEnd as the animation
        // finishes.
        transform()->SetPosition(engine::LerpVec(topStart, linkEnd, info.normalizedTime));
        if (info.normalizedTime >= 1.0f) climbing = false;
      } else {
        co_yield step;
      }
    } else {
      // Covers a fraction of the way left, 2% for a 0.02 s frame, so the climb slows towards the
      // end; the height test above, not arrival, finishes this phase.
      transform()->SetPosition(here + (linkEnd - here) * engine::Mathf::Clamp01(engine::Time::deltaTime()));
      topStart = transform()->position();
    }
    co_yield step;
  }
  ClimbToTop(false);
  if (link) link->SetActivated(true);
  transform()->SetPosition(linkEnd);
  agent->CompleteOffMeshLink();
  agent->SetIsStopped(false);
  locoState = "Locomotion_Stand";
  co_yield nullptr;
}

void AgentLocomotion::Describe(engine::FieldVisitor& v) {
  AIBehaviour::Describe(v);
  engine::Field(v, "walkSpeed", walkSpeed);
  engine::Field(v, "runSpeed", runSpeed);
  engine::Field(v, "speedThreshold", speedThreshold);
}
