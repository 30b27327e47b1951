/*
 * Watches the running game from outside and turns it into a list of attempts with a JSON summary.
 * Observe compares the state and pixel count with those of its previous call: going from Ready to
 * Playing opens an attempt, Complete or Fail decides it, and the return to Ready closes it.
 * Between decision and closing the attempt stays open, so rewards paid after the result still
 * count. Finish settles whatever is open at the end and belongs before Summary.
 */
#include "app/CampaignRecord.h"

#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "game/core/GameManager.h"
#include "game/core/LevelManager.h"
#include "game/core/PlayerPrefsHelp.h"
#include "game/economy/MoneyManager.h"
#include "game/economy/PixelCurrencyManager.h"
#include "game/economy/UpgradeBase.h"
#include "game/economy/UpgradeManager.h"
#include "game/gameplay/DecisionDoor.h"
#include "game/gameplay/Level.h"
#include "game/gameplay/LinkDoor.h"
#include "game/guide/GuideManager.h"
#include "game/pixels/PixelContainer.h"
#include "game/resources/SceneManager.h"
#include "game/ui/framework/UIManager.h"
#include "game/ui/windows/PixelUpgradePanel.h"

using ORLEQ::Manager::GameManager;
using ORLEQ::Manager::LevelManager;
using ORLEQ::Manager::SceneManager;
using ORLEQ::Manager::UIManager;

int CampaignRecord::CurrentLevel() const { return LevelManager::Instance().Level(); }

// Reads the level as it stands now, so it must run while the attempt's level is still loaded; with
// no level it gives 0.
int CampaignRecord::GatesTaken() {
  Level* level = SceneManager::Instance() ? SceneManager::Instance()->curLevel() : nullptr;
  if (!level) return 0;
  // A gate driven through switches its collider off (and its pair's); a pair counts once.
  int taken = 0;
  for (const auto& ref : level->items) {
    const auto* door = dynamic_cast<const DecisionDoor*>(ref.get());
    if (!door || !door->collider || door->collider->enabled()) continue;
    const LinkDoor* link = door->GetComponentInParent<LinkDoor>();
    // Only the first door of a pair is counted. Two single gates and one pair driven through make
    // 3, although four colliders are off.
    if (!link || (!link->doors.empty() && link->doors.front().get() == door)) ++taken;
  }
  return taken;
}

// Does nothing when no attempt is open, so callers need not check first.
void CampaignRecord::Close() {
  if (!open_) return;
  // This is the net change since the start, so money spent meanwhile lowers it.
  attempts_.back().moneyEarned = MoneyManager::Instance().Currency() - startMoney_;
  // Adds one only for a won or lost attempt, and so must come before the flag is cleared.
  settled_ += decided_;
  open_ = false;
  decided_ = false;
}

void CampaignRecord::Observe(int frame) {
  const GameState now = GameManager::State();
  const int pixels = PixelCurrencyManager::Instance().Currency();
  // Runs ahead of the state check, so a change seen in the same frame as a state switch goes to
  // the attempt that was open. A negative last count leaves nothing to compare with.
  if (open_ && lastPixels_ >= 0 && pixels != lastPixels_) {
    Attempt& a = attempts_.back();
    const PixelUpgradePanel* stop = UIManager::Instance().Get<PixelUpgradePanel>();
    const bool paving = stop && stop->gameObject()->activeInHierarchy();
    // A rise from 40 to 55 adds 15 earned; a fall from 55 to 30 adds 25 paved, but only while the
    // paving window shows. Other falls are not recorded.
    if (pixels > lastPixels_) a.pixelsEarned += pixels - lastPixels_;
    else if (paving) a.pixelsPaved += lastPixels_ - pixels;
  }
  lastPixels_ = pixels;
  if (now == state_) return;
  const GameState before = state_;
  state_ = now;

  // Coming back from Pause does not match, so a stop midway continues the same attempt.
  if (now == GameState::Playing && before == GameState::Ready) {
    Close();
    Attempt a;
    a.level = CurrentLevel();
    a.outcome = "unfinished";
    attempts_.push_back(a);
    open_ = true;
    // Taken after Close, which still needs the previous attempt's starting money.
    startMoney_ = MoneyManager::Instance().Currency();
    startFrame_ = frame;
  } else if (open_ && !decided_ && (now == GameState::Complete || now == GameState::Fail)) {
    Attempt& a = attempts_.back();
    a.outcome = now == GameState::Complete ? "won" : "lost";
    a.frames = frame - startFrame_;
    a.gatesTaken = GatesTaken();
    decided_ = true;
    (now == GameState::Complete ? won_ : lost_)++;
  } else if (now == GameState::Ready && decided_) {
    Close();
  }
}

void CampaignRecord::Finish(int frame) {
  // A decided attempt keeps the frames and gates noted at its result; only an undecided one is
  // measured here, before Close clears the flags.
  if (open_ && !decided_) attempts_.back().frames = frame - startFrame_;
  if (open_ && !decided_) attempts_.back().gatesTaken = GatesTaken();
  Close();
}

nlohmann::json CampaignRecord::Summary() const {
  nlohmann::json levels = nlohmann::json::array();
  for (const Attempt& a : attempts_)
    levels.push_back({{"level", a.level},
                      {"outcome", a.outcome},
                      {"frames", a.frames},
                      {"moneyEarned", a.moneyEarned},
                      {"pixelsEarned", a.pixelsEarned},
                      {"pixelsPaved", a.pixelsPaved},
                      {"gatesTaken", a.gatesTaken}});
  nlohmann::json upgrades = nlohmann::json::object();
  for (const auto& [name, type] : {std::pair{"Income", UpgradeType::Income}, std::pair{"Speed", UpgradeType::Speed},
                                   std::pair{"Hurt", UpgradeType::Hurt}, std::pair{"Pixel_Car", UpgradeType::Pixel_Car},
                                   std::pair{"Pixel_Gun", UpgradeType::Pixel_Gun}}) {
    const UpgradeBase* upgrade = UpgradeManager::Instance().GetUpgrade(type);
    // An upgrade the manager does not have is reported as level 0.
    upgrades[name] = upgrade ? upgrade->level() : 0;
  }
  // With no container the summary says -1, which keeps it distinct from an empty one.
  const PixelContainer* box = PixelCurrencyManager::Instance().Container();
  return {{"levels", levels},
          {"upgrades", upgrades},
          {"money", MoneyManager::Instance().Currency()},
          {"pixels", PixelCurrencyManager::Instance().Currency()},
          {"levelsWon", won_},
          {"levelsLost", lost_},
          {"levelCounter", CurrentLevel()},
          {"boxPixels", box ? box->PieceCount() : -1},
          {"guideIndex", PlayerPrefsHelp::GetInt(ORLEQ::Manager::GuideManager::GuideIndexKey, 0)}};
}
