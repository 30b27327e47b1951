#include "game/guide/GuidePanel.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "engine/core/Application.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics2D.h"
#include "game/core/Extend.h"
#include "game/core/TimeHelp.h"
#include "game/core/UpdateExtend.h"
#include "game/guide/GuideManager.h"
#include "game/guide/OutScreenMark.h"
#include "game/ui/framework/UI.h"

namespace {

bool IsBlank(const std::string& text) {
  return std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isspace(c) != 0; });
}

}  // namespace

void GuidePanel::Awake() {
  GuidePanelProp::Awake();
  if (DialogGroup) DialogGroup->SetAlpha(0.0f);
  if (Mask) Mask->Active(false);
  if (ORLEQ::Manager::GuideManager* manager = ORLEQ::Manager::GuideManager::Placed()) {
    // The manager may outlive the window's object: its callbacks hold it by checked reference.
    const engine::Ref<engine::GameObject> window(gameObject());
    const auto show = [window](bool shown) {
      if (window) window->SetActive(shown);
    };
    manager->RegistOnGuideFinishAction([show] { show(false); });
    manager->RegistOnGuideUIResumeAction([show] { show(true); });
    manager->RegistOnGuideUIPauseAction([show] { show(false); });
  }
}

void GuidePanel::ReceiveGuideInfo(const GuideInfo& info) {
  if (info.isShowBg) {
    if (Mask) {
      Mask->RefreshMask(info);
      Mask->Active(true);
      Mask->DoMaskAnim(0.3f, nullptr);
    }
    if (Rigid && info.arrowTarget) {
      Rigid->transform()->SetPosition(info.arrowTarget->transform()->position());
      if (const auto* rect = info.arrowTarget->GetComponent<engine::RectTransform>()) Rigid->SetSize(rect->sizeDelta());
    }
  } else {
    if (Mask) Mask->Active(false);
    if (Rigid) {
      Rigid->transform()->SetLocalPosition(engine::Vec3(0.0f));
      Rigid->SetSize(OutScreenMark::ScreenRightTop());
    }
  }

  if (DialogGroup) {
    if (info.dialogDirection == GuideDialogDirection::None || IsBlank(info.dialog)) {
      DialogGroup->SetAlpha(0.0f);
    } else {
      UpdateDialogPosition(info.dialogDirection);
      if (DialogContext) DialogContext->SetText(info.dialog);
      if (DialogGroup->alpha() <= 0.99f) {
        engine::Ref<engine::CanvasGroup> group = DialogGroup;
        const int id = TimeHelp::Repeat(
            group.get(),
            [group] { group->SetAlpha(engine::Mathf::Lerp(group->alpha(), 1.0f, engine::Time::deltaTime() * 5.0f)); },
            std::function<bool()>([group] { return group && group->alpha() <= 0.99f; }));
        TimeHelp::End(id, [group] {
          if (group) group->SetAlpha(1.0f);
        });
      }
    }
  }

  if (Rigid) Rigid->SetEnabled(true);
  presenting_ = true;
  UpdateExtend::Regist(this, UpdateMode::Update);
}

void GuidePanel::UpdateDialogPosition(GuideDialogDirection direction) {
  if (!Dialog || !DialogBg) return;
  // In the canvas's units, as the dialog's place and size are: where the canvas is scaled (the
  // reference 1080 x 1920 shown on 540 x 960), screen pixels would put the dialog over the car.
  const engine::Vec2 screen(static_cast<float>(engine::Screen::width()), static_cast<float>(engine::Screen::height()));
  const engine::RectTransform* root = ORLEQ::UIFramework::UI::Rect();
  const engine::Vec2 canvas = root && root->rect().width > 0.0f && root->rect().height > 0.0f
                                  ? engine::Vec2(root->rect().width, root->rect().height)
                                  : screen;
  // Halves of whole units, as the screen's were; the margins are screen pixels.
  const engine::Vec2 half(static_cast<float>(static_cast<int>(canvas.x) / 2),
                          static_cast<float>(static_cast<int>(canvas.y) / 2));
  const engine::Vec2 offsets(OutScreenMark::WidthOffset(), OutScreenMark::HeightOffset());
  const engine::Vec2 margin = offsets * canvas / glm::max(screen, engine::Vec2(1.0f));
  const engine::Vec2 s = DialogBg->sizeDelta();
  const float b = std::fabs(half.x - margin.x - s.x);
  const float c = std::fabs(half.y - margin.y - s.y);
  engine::Vec2 position{0.0f, 0.0f};
  switch (direction) {
    case GuideDialogDirection::Up: position = {0.0f, c}; break;
    case GuideDialogDirection::Down: position = {0.0f, -c}; break;
    case GuideDialogDirection::Left: position = {-b, 0.0f}; break;
    case GuideDialogDirection::Right: position = {b, 0.0f}; break;
    default: break;
  }
  Dialog->SetAnchoredPosition(position);
}

void GuidePanel::GameUpdate() {
  if (!presenting_) return;  // ended, about to leave the dispatcher
  ORLEQ::Manager::GuideManager* manager = ORLEQ::Manager::GuideManager::Placed();
  if (manager) {
    if (IGuide* guide = manager->CurrentIGuide()) {
      if (guide->FinishCondition()) EndGuide();
      return;
    }
  }
  if (!engine::Input::GetMouseButtonDown(0) || !Rigid) return;
  // The ray starts at the UI camera (the UI root's centre on a canvas without one) and runs,
  // without end, towards the press: a press beyond the hit box on that line still finds it.
  engine::Vec3 origin(0.0f);
  if (const engine::Camera* camera = ORLEQ::UIFramework::UI::UICamera()) origin = camera->transform()->position();
  else if (const engine::GameObject* root = ORLEQ::UIFramework::UI::Root()) origin = root->transform()->position();
  const engine::Vec3 press = engine::Input::mousePosition();
  const engine::Vec2 direction = Extend::ScreenToUGUI({press.x, press.y});
  const engine::RaycastHit2D hit = engine::Physics2D::Raycast({origin.x, origin.y}, direction);
  if (hit && hit.collider.get() == Rigid.get()) EndGuide();
}

void GuidePanel::EndGuide() {
  presenting_ = false;
  // Leaves the dispatcher before its next pass, not in this one: leaving mid-pass skips whoever
  // registered next, and the press that ended the step would not reach them (the tutorial's touch
  // to start would not start the run).
  const engine::Ref<GuidePanel> self(this);
  TimeHelp::Delay(nullptr, [self] {
    if (self && !self->presenting_) UpdateExtend::Remove(self.get(), UpdateMode::Update);
  });
  if (Rigid) Rigid->SetEnabled(false);
  if (Mask) Mask->Active(false);
  if (ORLEQ::Manager::GuideManager* manager = ORLEQ::Manager::GuideManager::Placed()) manager->NextGuide(0.3f);
}
