#pragma once
// LoadingPanel: the loading scene's bar. It fills in a fixed 1.5 s, a marker riding its filled
// edge, and then asks once for the game scene (build index 1). It measures no real progress.

#include "engine/core/Component.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

class LoadingPanel : public engine::MonoBehaviour {
public:
  static constexpr float kFillSeconds = 1.5f;
  static constexpr int kGameSceneIndex = 1;

  bool IsSceneLoading() const { return _isSceneLoading; }

  void Describe(engine::FieldVisitor& visitor) override;

protected:
  void Awake() override;
  void Update() override;

private:
  engine::Ref<engine::Text> loadingProgressText;
  engine::Ref<engine::Image> loadingProgressBar;
  bool _isSceneLoading = false;
  float _timer = 0.0f;
  engine::Ref<engine::RectTransform> barImg;
  float fillSizeX = 0.0f;
  float halfFillSizeX = 0.0f;
};
