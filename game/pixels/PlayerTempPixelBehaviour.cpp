/*
 * Turns upgrade payments into preview cubes: each payment extends a per-part record in
 * TempDataMap, and while the preview is visible the same step also creates the cubes. Start waits
 * for the Playing state, whose action attaches the callbacks to the window and the upgrade
 * manager. Show rebuilds the cubes from the records; HideAll recycles them but leaves the records,
 * so a closed preview can be opened again. ReShow clears one part's record after its level-up.
 */
#include "game/pixels/PlayerTempPixelBehaviour.h"

#include <algorithm>
#include <cmath>

#include "game/core/Extend.h"
#include "game/core/GameManager.h"
#include "game/core/TimeHelp.h"
#include "game/economy/UpgradeManager.h"
#include "game/pixels/PixelManager.h"
#include "game/ui/framework/UIManager.h"

using ORLEQ::Manager::GameManager;

void PlayerTempPixelBehaviour::Awake() { owner_ = GetComponentInParent<IPieceTagOwner>(true); }

// The return type picks the overload without parameters; registering and removing must name the
// same pair.
PlayerTempPixelBehaviour::StateAction PlayerTempPixelBehaviour::kRegistAction() {
  return &PlayerTempPixelBehaviour::RegistAction;
}

void PlayerTempPixelBehaviour::Start() {
  GameManager::Instance()->RegistStateAction(GameState::Playing, {this, kRegistAction()});
}

void PlayerTempPixelBehaviour::RegistAction() {
  // Removed on its first run, so later entries to Playing do not attach the callbacks again.
  GameManager::Instance()->RemoveStateAction(GameState::Playing, {this, kRegistAction()});
  ORLEQ::UIFramework::UIComponent* window = ORLEQ::Manager::UIManager::Instance().Get("PixelUpgradePanel");
  if (auto* source = dynamic_cast<IPixelUpgradeSource*>(window)) RegistAction(*source);
  else if (window)
    Extend::Warn(Extend::Colorful("PixelUpgradePanel offers no pixel payments to preview", engine::Color::yellow));
}

void PlayerTempPixelBehaviour::RegistAction(IPixelUpgradeSource& source) {
  if (!owner_) {
    Extend::ErrorLine(Extend::GetPath(gameObject()) + ": PlayerTempPixelBehaviour has no part-model owner");
    return;
  }
  // The window and the upgrades outlive this component: their callbacks belong to it and go with it.
  const auto update = [this](PixelPieceTag tag, int i, float f) { UpdatePiece(owner_->GetTag(tag), i + 1, f); };
  // Level-ups first: their immediate call clears a part's preview, which the window's immediate
  // call then rebuilds from the saved payment.
  UpgradeManager& upgrades = UpgradeManager::Instance();
  upgrades.RegistUpgradeCallback(UpgradeType::Pixel_Car, {this, [this](UpgradeBase&) { ReShow(PixelPieceTag::Car); }});
  upgrades.RegistUpgradeCallback(UpgradeType::Pixel_Gun, {this, [this](UpgradeBase&) { ReShow(PixelPieceTag::Gun); }});
  source.RegistOnPixelUpdate(UpgradeType::Pixel_Car,
                             {this, [update](int i, float f) { update(PixelPieceTag::Car, i, f); }});
  source.RegistOnPixelUpdate(UpgradeType::Pixel_Gun,
                             {this, [update](int i, float f) { update(PixelPieceTag::Gun, i, f); }});
}

void PlayerTempPixelBehaviour::OnDestroy() {
  if (GameManager* manager = GameManager::InstanceIfLive())
    manager->RemoveStateAction(GameState::Playing, {this, kRegistAction()});
}

// Outside Pause, payments are still recorded but create no cubes, and ReShow schedules no rebuild.
bool PlayerTempPixelBehaviour::Drawing() const { return shown_ && GameManager::IsStateEqual({GameState::Pause}); }

void PlayerTempPixelBehaviour::UpdatePiece(PieceTag* tag, int index, float precent) {
  if (!tag) return;
  if (tag->gameObject()->activeSelf() && Drawing()) tag->gameObject()->SetActive(false);
  const PixelPieceData* data = nullptr;
  if (!tag->GetData(index, data)) return;
  std::vector<TempPixelData>& list = TempDataMap[tag->tag];
  const int s = static_cast<int>(list.size());
  // The list's length marks how far the part is paved, so only the missing tail is added: with 40
  // cubes, 12 recorded and precent 0.5, want is 20 and entries 12 to 19 follow. A lower precent
  // adds and removes nothing.
  const int want = static_cast<int>(std::floor(static_cast<float>(data->Count()) * std::clamp(precent, 0.0f, 1.0f)));
  for (int i = s; i < want; ++i) {
    list.emplace_back(data->positions[static_cast<std::size_t>(i)], data->colors[static_cast<std::size_t>(i)]);
    if (Drawing())
      if (PixelPiece* piece = CreatePiece(tag, list.back())) tempPixels.push_back(piece);
  }
}

PixelPiece* PlayerTempPixelBehaviour::CreatePiece(PieceTag* tag, const TempPixelData& data) {
  PixelPiece* piece = PixelManager::Instance().CreatePiece(transform());
  if (!piece) return nullptr;
  // The recorded position is local to the part model, while the cube hangs under this object, so
  // it goes through world space into this transform's local space.
  piece->transform()->SetLocalPosition(
      transform()->InverseTransformPoint(tag->transform()->TransformPoint(data.position)));
  piece->color = data.color;
  piece->SetColors();
  piece->EnablePhysics(false);
  return piece;
}

void PlayerTempPixelBehaviour::ReShow(PixelPieceTag tag) {
  if (const auto it = TempDataMap.find(tag); it != TempDataMap.end()) it->second.clear();
  if (!Drawing()) return;
  TimeHelp::Delay(
      this,
      [this] {
        // HideAll may have run during the delay; without this check the rebuild would reopen a
        // closed preview.
        if (!shown_) return;
        HideAll();
        Show();
      },
      0.1f);
}

void PlayerTempPixelBehaviour::HideAll() {
  shown_ = false;
  if (owner_) owner_->ActiveTag(true, PixelPieceTag::None);
  PixelManager::Instance().RecyclePiece(tempPixels);
  tempPixels.clear();
}

void PlayerTempPixelBehaviour::Show() {
  shown_ = true;
  if (!owner_) return;
  owner_->ActiveTag(false, PixelPieceTag::Wheel);
  for (const auto& [part, list] : TempDataMap) {
    // A part whose record was cleared by a level-up keeps its model visible, since no cubes would
    // replace it.
    if (list.empty()) continue;
    PieceTag* tag = owner_->GetTag(part);
    if (!tag) continue;
    tag->gameObject()->SetActive(false);
    for (const TempPixelData& entry : list)
      if (PixelPiece* piece = CreatePiece(tag, entry)) tempPixels.push_back(piece);
  }
}
