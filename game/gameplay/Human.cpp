/*
 * Places the figure on a seat chosen by car level and game state. `Awake` stores the seat
 * positions, an upgrade sets `curIndex`, and a state change recomputes the height. Both paths end
 * in `ChangeSitPosition`, which also schedules the pistol's move to the hand.
 */
#include "game/gameplay/Human.h"

#include "engine/core/FieldVisitor.h"
#include "game/core/ReadOnly.h"
#include "game/core/GameManager.h"
#include "game/core/TimeHelp.h"
#include "game/gameplay/Player.h"

using ORLEQ::Manager::GameManager;

void Human::Describe(engine::FieldVisitor& v) {
  engine::Field(v, "humanRender", humanRender, CNNameAttribute("小人实体"));
  engine::Field(v, "sitTransRoot", sitTransRoot, CNNameAttribute("座位父节点"));
  engine::Field(v, "gunHand", gunHand, CNNameAttribute("手持枪位置"));
  engine::Field(v, "gun", gun, CNNameAttribute("手枪"));
}

void Human::Awake() {
  sitPositions.clear();
  // Positions are copied once, so moving a marker later does not move the seat.
  if (sitTransRoot)
    for (engine::Transform* seat : sitTransRoot->children()) sitPositions.push_back(seat->localPosition());
  GameManager::Instance()->RegistOnStateChangeAction({this, &Human::OnStateChange});
}

void Human::OnDestroy() {
  if (GameManager* manager = GameManager::InstanceIfLive())
    manager->RemoveOnStateChangeAction({this, &Human::OnStateChange});
  if (Player* player = Player::InstanceIfLive())
    player->RemovePixelUpgradeAction(PixelPieceTag::Car, {this, &Human::OnCarUpgrade});
}

void Human::Start() { Player::Instance()->RegistPixelUpgradeAction(PixelPieceTag::Car, {this, &Human::OnCarUpgrade}); }

void Human::OnCarUpgrade(int index) {
  curIndex = index;
  // During a pause only the index is stored; the next state change puts the figure on the new
  // seat.
  if (GameManager::State() != GameState::Pause) ChangeSitPosition(Seat(index));
}

void Human::OnStateChange(GameState state) {
  const engine::Vec3 seat = Seat(curIndex);
  // The lift is added to the seat, not to the current position, so repeated pauses cannot stack: a
  // seat at y 0.5 gives 1.5 each time.
  ChangeSitPosition(state == GameState::Pause ? seat + engine::Vec3{0.0f, 1.0f, 0.0f} : seat);
}

// A seat index the markers do not cover keeps the figure where the first seat is.
engine::Vec3 Human::Seat(int index) const {
  if (index >= 0 && index < static_cast<int>(sitPositions.size())) return sitPositions[index];
  // With 3 markers, index 5 gives seat 0; with no markers the result is the local origin.
  return sitPositions.empty() ? engine::Vec3{0.0f} : sitPositions.front();
}

void Human::ChangeSitPosition(engine::Vec3 position) {
  if (humanRender) humanRender->SetLocalPosition(position);
  // The delayed call belongs to this human and goes with it.
  TimeHelp::Delay(
      this,
      [this] {
        // The hand's world position is read when the delay ends, not when the seat changes.
        if (gun && gunHand) gun->SetPosition(gunHand->position());
      },
      0.1f);
}
