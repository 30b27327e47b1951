#include "app/AutoPlayer.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <typeindex>
#include <typeinfo>
#include <unordered_map>

#include "engine/core/GameObject.h"
#include "engine/core/Application.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/GameManager.h"
#include "game/economy/MoneyManager.h"
#include "game/economy/PixelCurrencyManager.h"
#include "game/gameplay/AttackMoneyItem.h"
#include "game/gameplay/AttackPixelItem.h"
#include "game/gameplay/DecisionDoor.h"
#include "game/gameplay/Gun.h"
#include "game/gameplay/GunBehaviour.h"
#include "game/gameplay/Level.h"
#include "game/gameplay/Player.h"
#include "game/gameplay/SlideController.h"
#include "game/gameplay/Trap.h"
#include "game/guide/GuideInfo.h"
#include "game/guide/GuideManager.h"
#include "game/guide/GuidePanel.h"
#include "game/resources/SceneManager.h"
#include "game/ui/framework/UIManager.h"
#include "game/ui/windows/CompletePanel.h"
#include "game/ui/windows/FailPanel.h"
#include "game/ui/windows/PixelUpgradeBtn.h"
#include "game/ui/windows/PixelUpgradePanel.h"
#include "game/ui/windows/UpgradeButton.h"
#include "game/ui/windows/UpgradePanel.h"

using ORLEQ::Manager::GameManager;
using ORLEQ::Manager::SceneManager;
using ORLEQ::Manager::UIManager;

namespace {

// How far ahead the bot looks for gates and money blocks, and for what it must not touch: the car
// crosses the road in well under that distance, so farther obstacles do not yet decide the lane.
constexpr float kLookAhead = 26.0f;
constexpr float kObstacleHorizon = 14.0f;
// The car's half width with a margin.
constexpr float kCarHalfWidth = 0.9f;
constexpr float kCarHalfLength = 1.3f;
// How the bot weighs a lane: judgements of how a careful player drives, tuned on the shipped levels
// (change one and the bot's campaigns change).
struct LaneWeights {
  static constexpr float laneStep = 0.2f;            // the lanes tried across the road, this far apart
  static constexpr float moveCost = 0.3f;            // per metre away from where the car is
  static constexpr float guideCost = 3.0f;           // per metre away from the tutorial arrow's target
  static constexpr float nearFalloff = 8.0f;         // an item this far ahead counts half
  static constexpr float gateReach = 1.0f;           // a lane this near a gate's middle drives through it
  static constexpr float moneyReach = 0.8f;          // ... and a money block's
  static constexpr float moneyWorth = 20.0f;         // a money block in the lane
  static constexpr float trapCost = 50.0f;           // a trap in the lane
  static constexpr float breakableWorth = 2.0f;      // a target the gun breaks before the car gets there
  static constexpr float unbreakableCost = 1000.0f;  // one it does not
  static constexpr float damageShare = 0.6f;         // of the gun's damage per second, what is counted on
  static constexpr float lastShotDistance = 1.5f;    // metres before a target where hits stop counting
  static constexpr float shortestInterval = 0.1f;    // seconds between volleys counted at most
  static constexpr float muzzleWorth = 12.0f;        // a gate's worth per point, by kind
  static constexpr float fireRateWorth = 1.0f;
  static constexpr float fireDistanceWorth = 1.5f;
};

// How the finger follows the chosen lane.
struct Steering {
  static constexpr float gain = 0.25f;  // of the distance to the lane, per frame
  static constexpr float largestCorrection = 0.2f;
  static constexpr float smoothingRate = 15.0f;  // per second
  static constexpr float largestSlide = 200.0f;  // pixels per frame
  static constexpr float edgeMargin = 60.0f;     // pixels: nearer the screen's edge, the finger is put down again
};

// Frames a person would take to see a window before touching it.
constexpr int kReadyDelay = 70;
constexpr int kWindowDelay = 50;
// Frames a held paving button may pay nothing before the bot lets go.
constexpr int kPavingPatience = 40;

template <class W> W* Showing() {
  W* window = UIManager::Instance().Get<W>();
  return window && window->gameObject()->activeInHierarchy() ? window : nullptr;
}

// The control at `path` under a shown window, if it is in view.
template <class W> engine::Transform* Control(W* window, const char* path) {
  engine::Transform* found = window ? window->transform()->Find(path) : nullptr;
  return found && found->gameObject()->activeInHierarchy() ? found : nullptr;
}

// The centre of an object of the overlay canvas, whose world place is its screen point.
engine::Vec2 ScreenPoint(const engine::Transform* t) {
  const engine::Vec3 p = t->position();
  return {p.x, p.y};
}

bool Live(const LevelItemBase* item) {
  return item && item->gameObject()->activeInHierarchy() && item->collider && item->collider->enabled();
}

float HalfWidth(const LevelItemBase* item) {
  return item->collider->size().x * 0.5f * std::abs(item->transform()->lossyScale().x);
}

// The placed items the bot steers by, by their class (the boss is driven into wherever it stands).
const std::unordered_map<std::type_index, AutoPlayer::Sight::Kind>& SightKinds() {
  using Kind = AutoPlayer::Sight::Kind;
  static const std::unordered_map<std::type_index, Kind> kinds = {{typeid(DecisionDoor), Kind::Gate},
                                                                  {typeid(AttackMoneyItem), Kind::Money},
                                                                  {typeid(AttackPixelItem), Kind::Target},
                                                                  {typeid(Trap), Kind::Trap}};
  return kinds;
}

// What a gate is worth to the gun: a muzzle is worth most, range least; bad gates are negative.
float GateWorth(const DecisionDoor* door) {
  switch (door->doorType) {
    case DoorType::MuzzleCount: return door->value * LaneWeights::muzzleWorth;
    case DoorType::FireRate: return door->value * LaneWeights::fireRateWorth;
    case DoorType::FireDistance: return door->value * LaneWeights::fireDistanceWorth;
  }
  return 0.0f;
}

int ParseCost(const engine::Text* text) {
  if (!text) return -1;
  std::string digits;
  for (char c : text->text())
    if (c >= '0' && c <= '9') digits += c;
  return digits.empty() || digits.size() > 9 ? -1 : std::stoi(digits);
}

}  // namespace

void AutoPlayer::Press(engine::InputEvents& out, engine::Vec2 at) {
  if (held_) Release(out);
  pointer_ = at;
  engine::InputEvent down;
  down.kind = engine::InputEvent::Kind::PointerDown;
  down.position = at;
  out.push_back(down);
  held_ = true;
}

void AutoPlayer::Release(engine::InputEvents& out) {
  if (!held_) return;
  engine::InputEvent up;
  up.kind = engine::InputEvent::Kind::PointerUp;
  up.position = pointer_;
  out.push_back(up);
  held_ = false;
}

void AutoPlayer::Tap(engine::InputEvents& out, engine::Vec2 at) {
  Press(out, at);
  tapPending_ = true;
}

void AutoPlayer::Poll(int, engine::InputEvents& out) {
  if (tapPending_) {
    tapPending_ = false;
    Release(out);
    return;
  }
  const GameState state = GameManager::State();
  if (state != lastState_) {
    lastState_ = state;
    paving_ = 0;
    slide_ = 0.0f;
    if (state != GameState::Playing) Release(out);
    wait_ = state == GameState::Ready ? kReadyDelay : state == GameState::Playing ? 0 : kWindowDelay;
  }
  if (wait_ > 0) {
    --wait_;
    return;
  }
  if (TapGuide(out)) return;
  switch (state) {
    case GameState::Ready: BuyOrStart(out); break;
    case GameState::Playing: Steer(out); break;
    case GameState::Pause:
      if (Showing<PixelUpgradePanel>()) Pave(out);
      break;
    case GameState::Complete:
      if (engine::Transform* button = Control(Showing<CompletePanel>(), "CompleteBtn")) {
        Tap(out, ScreenPoint(button));
        wait_ = kWindowDelay;
      }
      break;
    case GameState::Fail:
      if (engine::Transform* button = Control(Showing<FailPanel>(), "FailBtn")) {
        Tap(out, ScreenPoint(button));
        wait_ = kWindowDelay;
      }
      break;
    default: break;
  }
}

bool AutoPlayer::TapGuide(engine::InputEvents& out) {
  // The tutorial window points at a control and waits for a touch on it; the paving button is held
  // by the stop's own handling.
  const ORLEQ::Manager::GuideManager* guide = ORLEQ::Manager::GuideManager::Placed();
  if (!guide || !Showing<GuidePanel>()) return false;
  const int index = guide->CurrentIndex();
  if (index < 0 || index >= static_cast<int>(guide->Infos().size())) return false;
  const GuideInfo& step = *guide->Infos()[static_cast<std::size_t>(index)];
  const engine::GameObject* target = step.arrowTarget.get();
  if (step.completeType != GuideCompleteType::UIWorld || !target || !target->activeInHierarchy() ||
      target->GetComponent<PixelUpgradeBtn>() || guideTapped_ == index)
    return false;
  guideTapped_ = index;
  Tap(out, ScreenPoint(target->transform()));
  wait_ = 10;
  return true;
}

void AutoPlayer::BuyOrStart(engine::InputEvents& out) {
  // The cheapest upgrade the money pays for, if the row is in view.
  if (UpgradePanel* row = Showing<UpgradePanel>()) {
    const int money = MoneyManager::Instance().Currency();
    const UpgradeButton* best = nullptr;
    int bestCost = 0;
    for (const auto& button : row->Buttons()) {
      const engine::Button* face = button->ButtonControl();
      const int cost = ParseCost(button->CostText());
      if (!face || !face->gameObject()->activeInHierarchy() || !face->interactable() || cost < 0 || cost > money)
        continue;
      if (!best || cost < bestCost) {
        best = button.get();
        bestCost = cost;
      }
    }
    if (best) {
      Tap(out, ScreenPoint(best->ButtonControl()->transform()));
      wait_ = 20;
      return;
    }
  }
  // A touch in the upper two thirds starts the run.
  Tap(out, {engine::Screen::width() * 0.5f, engine::Screen::height() * 0.55f});
  wait_ = 30;
}

// Whether the tutorial is about to point into the stop's window: a person waits for its hint.
bool AutoPlayer::GuideComingAtStop(const PixelUpgradePanel* stop) {
  const ORLEQ::Manager::GuideManager* guide = ORLEQ::Manager::GuideManager::Placed();
  if (!guide) return false;
  const int index = guide->CurrentIndex();
  const auto& steps = guide->Infos();
  // A window step's path runs from the UI root through the window's object.
  const std::string within = "/" + stop->gameObject()->name() + "/";
  for (int k = index; k >= 0 && k < static_cast<int>(steps.size()) && k <= index + 1; ++k) {
    const GuideInfo& step = *steps[static_cast<std::size_t>(k)];
    if (step.completeType != GuideCompleteType::UIWorld || step.arrowTargetPath.find(within) == std::string::npos)
      continue;
    // The hint for it is up: go ahead (the press on it is the step's touch).
    return !(k == index && Showing<GuidePanel>());
  }
  return false;
}

void AutoPlayer::Pave(engine::InputEvents& out) {
  PixelUpgradePanel* stop = Showing<PixelUpgradePanel>();
  if (!held_ && GuideComingAtStop(stop)) return;
  const int pixels = PixelCurrencyManager::Instance().Currency();
  if (paving_ >= 2) {
    if (engine::Transform* close = Control(stop, "CloseBtn")) Tap(out, ScreenPoint(close));
    wait_ = kWindowDelay;
    return;
  }
  PixelUpgradeBtn* button = stop->Button(paving_ == 0 ? UpgradeType::Pixel_Car : UpgradeType::Pixel_Gun);
  if (!button || !button->gameObject()->activeInHierarchy()) {
    ++paving_;
    return;
  }
  if (!held_) {
    Press(out, ScreenPoint(button->transform()));
    lastPixels_ = pixels;
    idleFrames_ = 0;
    return;
  }
  idleFrames_ = pixels == lastPixels_ ? idleFrames_ + 1 : 0;
  lastPixels_ = pixels;
  if (pixels == 0 || idleFrames_ >= kPavingPatience) {
    Release(out);
    ++paving_;
    wait_ = 10;
  }
}

float AutoPlayer::ChooseLane() const {
  Player* player = Player::Instance();
  const engine::Vec3 car = player->transform()->position();
  const SlideController* slide = player->GetComponent<SlideController>();
  const float limit = slide ? slide->widthLimit : 3.0f;
  Level* level = SceneManager::Instance() ? SceneManager::Instance()->curLevel() : nullptr;
  if (!level) return car.x;

  // The gun's damage per second, for whether a target in the lane breaks before the car reaches it.
  float dps = 0.0f, range = 0.0f;
  if (GunBehaviour* gb = player->gunBehaviour(); gb && gb->gun) {
    const Gun& gun = *gb->gun;
    dps = gun.damage * static_cast<float>(gun.shootPositions().size()) /
          std::max(gun.shootInterval, LaneWeights::shortestInterval);
    range = gun.shootSpeed * gun.bulletLifeTime;
  }
  const float speed = std::max(speed_, 1.0f);

  // A tutorial step that waits for the car to reach a level object: a person follows the arrow.
  const engine::Transform* guided = nullptr;
  if (const ORLEQ::Manager::GuideManager* guide = ORLEQ::Manager::GuideManager::Placed()) {
    const int index = guide->CurrentIndex();
    if (index >= 0 && index < static_cast<int>(guide->Infos().size())) {
      const GuideInfo& step = *guide->Infos()[static_cast<std::size_t>(index)];
      if (step.completeType == GuideCompleteType::TDWorld && step.arrowTarget && step.arrowTarget->activeInHierarchy())
        guided = step.arrowTarget->transform();
    }
  }

  // What lies ahead, read once: the lanes below weigh the same items.
  sights_.clear();
  for (const auto& ref : level->items) {
    const LevelItemBase* item = ref.get();
    if (!Live(item)) continue;
    const engine::Vec3 at = item->transform()->position();
    const float dz = at.z - car.z;
    // Still beside the car until its back end is past the item's far side.
    if (dz + item->collider->size().z * 0.5f + kCarHalfLength < 0.0f || dz > kLookAhead) continue;
    const auto kind = SightKinds().find(typeid(*item));
    if (kind == SightKinds().end()) continue;
    const float near = 1.0f / (1.0f + std::max(dz, 0.0f) / LaneWeights::nearFalloff);
    Sight sight{kind->second, at.x, HalfWidth(item) + kCarHalfWidth, near, 0.0f};
    switch (sight.kind) {
      case Sight::Kind::Gate: sight.worth = GateWorth(static_cast<const DecisionDoor*>(item)); break;
      case Sight::Kind::Money: break;
      case Sight::Kind::Target: {
        if (dz > kObstacleHorizon) continue;
        const float hp = static_cast<const AttackPixelItem*>(item)->RealHp();
        if (hp <= 0.0f) continue;
        const float seconds = std::min(std::max(dz - LaneWeights::lastShotDistance, 0.0f), range) / speed;
        sight.worth = hp <= dps * seconds * LaneWeights::damageShare ? LaneWeights::breakableWorth
                                                                     : -LaneWeights::unbreakableCost;
        break;
      }
      case Sight::Kind::Trap:
        if (dz > kObstacleHorizon) continue;
        break;
    }
    sights_.push_back(sight);
  }

  float bestLane = car.x, bestScore = -1e30f;
  for (float lane = -limit; lane <= limit + 1e-3f; lane += LaneWeights::laneStep) {
    float score = -LaneWeights::moveCost * std::abs(lane - car.x);
    if (guided && guided->position().z > car.z) score -= LaneWeights::guideCost * std::abs(lane - guided->position().x);
    for (const Sight& sight : sights_) {
      const float off = std::abs(lane - sight.x);
      switch (sight.kind) {
        case Sight::Kind::Gate:
          if (off < LaneWeights::gateReach) score += sight.near * sight.worth;
          break;
        case Sight::Kind::Money:
          if (off < LaneWeights::moneyReach) score += sight.near * LaneWeights::moneyWorth;
          break;
        case Sight::Kind::Target:
          if (off < sight.halfWidth) score += sight.worth * sight.near;
          break;
        case Sight::Kind::Trap:
          if (off < sight.halfWidth) score -= LaneWeights::trapCost * sight.near;
          break;
      }
    }
    if (score > bestScore) {
      bestScore = score;
      bestLane = lane;
    }
  }
  return bestLane;
}

void AutoPlayer::Steer(engine::InputEvents& out) {
  Player* player = Player::Instance();
  if (!player) return;
  const engine::Vec3 car = player->transform()->position();
  const float dt = std::max(engine::Time::deltaTime(), 1e-4f);
  if (lastZ_ >= -1e29f && car.z > lastZ_) speed_ = (car.z - lastZ_) / dt;
  lastZ_ = car.z;

  const SlideController* slide = player->GetComponent<SlideController>();
  if (!slide) return;
  const float width = static_cast<float>(engine::Screen::width());
  if (!held_ || pointer_.x < Steering::edgeMargin || pointer_.x > width - Steering::edgeMargin) {
    // Lift and put the finger down mid-screen: a fresh press moves nothing.
    Press(out, {width * 0.5f, engine::Screen::height() * 0.4f});
    slide_ = 0.0f;
    return;
  }
  // The controller moves the car by a smoothed slide times this many metres per pixel.
  const float proportion = slide->widthLimit / (slide->speed * width);
  const float wanted =
      std::clamp((ChooseLane() - car.x) * Steering::gain, -Steering::largestCorrection, Steering::largestCorrection) /
      proportion;
  const float smoothing = std::clamp(dt * Steering::smoothingRate, 0.0f, 1.0f);
  const float step =
      std::clamp(slide_ + (wanted - slide_) / smoothing, -Steering::largestSlide, Steering::largestSlide);
  slide_ += (step - slide_) * smoothing;
  pointer_.x += step;
  engine::InputEvent move;
  move.kind = engine::InputEvent::Kind::PointerMove;
  move.position = pointer_;
  out.push_back(move);
}
