/*
 * Drives a timed bar: Awake measures the bar's width, Update turns the elapsed time into a fill
 * share and a marker position, and once the time is up _isSceneLoading stops further updates.
 */
#include "game/ui/windows/LoadingPanel.h"

#include "engine/core/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scenes.h"
#include "engine/core/Time.h"

void LoadingPanel::Describe(engine::FieldVisitor& visitor) {
  MonoBehaviour::Describe(visitor);
  engine::Field(visitor, "loadingProgressText", loadingProgressText);
  engine::Field(visitor, "loadingProgressBar", loadingProgressBar);
  engine::Field(visitor, "barImg", barImg);
}

void LoadingPanel::Awake() {
  if (!loadingProgressBar) return;
  if (const auto* rect = loadingProgressBar->gameObject()->GetComponent<engine::RectTransform>())
    fillSizeX = rect->sizeDelta().x;
  halfFillSizeX = fillSizeX * 0.5f;
}

void LoadingPanel::Update() {
  if (_isSceneLoading) return;
  _timer += engine::Time::deltaTime();
  float fill = _timer / kFillSeconds;
  if (loadingProgressBar) {
    loadingProgressBar->SetFillAmount(fill);
    // Read back so that the marker uses the value the bar holds, also on the last frame, when
    // _timer can pass 1.5.
    fill = loadingProgressBar->fillAmount();
  }
  // The offset runs from minus half the width to plus half: width 400 and fill 0.75 give 300 - 200
  // = 100.
  if (barImg) barImg->SetAnchoredPosition({fillSizeX * fill - halfFillSizeX, 0.0f});
  if (_timer < kFillSeconds) return;
  _isSceneLoading = true;
  engine::Scenes::LoadScene(kGameSceneIndex);
}
