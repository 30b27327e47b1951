#include "game/guide/Guide3DSystem.h"

#include "engine/math/Color.h"
#include "game/characters/MoveSelf.h"
#include "game/core/Extend.h"
#include "game/core/Tag.h"
#include "game/core/UpdateExtend.h"
#include "game/guide/GuideManager.h"

namespace ORLEQ::Manager {

namespace {

// A copy of the template at `path` under the guide manager's object, deactivated; nullptr, with an
// error line, when the template is missing.
engine::GameObject* MakeArrow(const char* path) {
  const engine::GameObject* source = Extend::Load<engine::GameObject>(path);
  if (!source) {
    Extend::ErrorLine(std::string("Guide arrow template ") + path + " not found");
    return nullptr;
  }
  engine::GameObject* made = Extend::Instantiate(source);
  Extend::SetParent(made, GuideManager::Instance()->transform());
  made->SetActive(false);
  return made;
}

}  // namespace

Guide3DSystem::Guide3DSystem() {
  if (engine::GameObject* found = engine::GameObject::FindWithTag(Tag::Player)) player = found->transform();
  else Extend::ErrorLine("Guide: no object tagged " + std::string(Tag::Player));

  arrow3D = MakeArrow(Arrow3DPath);
  if (engine::GameObject* made = MakeArrow(Arrow2DPath)) {
    arrow2D = made->GetComponent<::Arrow>();
    if (arrow2D) arrow2D->Init(player.get());
  }
  if (arrow3D)
    if (const MoveSelf* bob = arrow3D->GetComponent<MoveSelf>()) heightOffset += bob->moveRadius;

  GuideManager::Instance()->RegistOnGuideFinishAction([this] {
    if (arrow3D) Extend::Destory(arrow3D.get());
    if (arrow2D) Extend::Destory(arrow2D.get());
  });
}

void Guide3DSystem::ReceiveGuideInfo(const GuideInfo& info) {
  target = info.arrowTarget ? info.arrowTarget->transform() : nullptr;
  distance = info.reachDistance;
  if (arrow3D && target) {
    arrow3D->transform()->SetPosition(target->position() + engine::Vec3(0.0f, heightOffset, 0.0f));
    arrow3D->SetActive(true);
  }
  if (arrow2D) {
    arrow2D->gameObject()->SetActive(true);
    arrow2D->SetTarget(target.get());
  }
  UpdateExtend::Regist(this, UpdateMode::Update);
}

void Guide3DSystem::GameUpdate() {
  if (arrow2D) arrow2D->UpdateArrow();
  GuideManager* manager = GuideManager::Placed();
  if (!manager) return;
  if (IGuide* guide = manager->CurrentIGuide()) {
    if (guide->FinishCondition()) EndGuide();
    return;
  }
  // A target that went away (destroyed by the player, say) leaves nothing to reach: the step is over.
  if (!target) {
    EndGuide();
    return;
  }
  // Without the player (an error at creation) there is nothing to measure.
  if (player && engine::Distance(player->position(), target->position()) <= distance) EndGuide();
}

void Guide3DSystem::EndGuide() {
  UpdateExtend::Remove(this, UpdateMode::Update);
  if (arrow3D) arrow3D->SetActive(false);
  if (arrow2D) arrow2D->ClearTarget();
  if (GuideManager* manager = GuideManager::Placed()) manager->NextGuide(1.0f);
}

}  // namespace ORLEQ::Manager
