/*
 * Turns lost health into two visible effects, the dissolve height of a material and the share of
 * cubes shed through the PieceTag. Awake finds both targets, HitBahviour recomputes both effects
 * from total and current health at each hit, and Death and ResetState set the dissolve to its two
 * extremes.
 */
#include "game/gameplay/AttackPixelItem.h"

#include <algorithm>

#include "engine/core/FieldVisitor.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shader.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/tween/Tweens.h"
#include "game/pixels/PieceTag.h"

namespace {

// Full health shows the model white at four times its colour, as the dissolve shader expects.
const engine::Color kLit{4.0f, 4.0f, 4.0f, 4.0f};
// The red a hit fades to before the colour returns to kLit.
const engine::Color kFlash{2.6f, 0.0f, 0.0f, 2.6f};

}  // namespace

PieceTag* AttackPixelItem::pieceTag() const { return pieceTag_.get(); }

int AttackPixelItem::dissolveKey() {
  static const int id = engine::Shader::PropertyToID("_CutoffHeight");
  return id;
}

int AttackPixelItem::colorKey() {
  static const int id = engine::Shader::PropertyToID("_Albedo");
  return id;
}

void AttackPixelItem::Describe(engine::FieldVisitor& v) {
  AttackObject::Describe(v);
  engine::Field(v, "cullValue", cullValue);
}

void AttackPixelItem::Awake() {
  AttackObject::Awake();
  pieceTag_ = GetComponentInChildren<PieceTag>(true);
  if (render) {
    // material() gives the renderer its own copy, so dissolving this item leaves others that share
    // the authored material alone.
    if (auto* mesh = render->GetComponentInChildren<engine::MeshRenderer>(true)) dissolveMat = mesh->material();
    else if (auto* skinned = render->GetComponentInChildren<engine::SkinnedMeshRenderer>(true))
      dissolveMat = skinned->material();
  }
  cullValue.value = cullValue.max;
}

void AttackPixelItem::HitBahviour() {
  // The share of health lost, which needs totalHp above 0: 25 left of 100 gives 0.75.
  const float p = (totalHp - realHp) / totalHp;
  if (pieceTag_) pieceTag_->UpdatePiece(0, p, true);
  // With min 0 and max 5, the height is 5 at full health, 0.5 × 3.8 + 1.2 = 3.1 at half, and 1.2
  // at none; Death then takes it to min.
  const float c =
      std::clamp((1.0f - p) * (cullValue.max - (cullValue.min + 1.2f)) + 1.2f, cullValue.min, cullValue.max);
  cullValue.value = c;
  engine::Material* material = dissolveMat.get();
  if (!material) return;
  material->SetFloat(dissolveKey(), c);
  // The second fade captures the material's Ref instead of the item and checks it, since the
  // material may be gone when the first ends.
  engine::Tweens::Color(material, colorKey(), kFlash, 0.1f).OnComplete([ref = dissolveMat] {
    if (ref) engine::Tweens::Color(ref.get(), colorKey(), kLit, 0.1f);
  });
}

void AttackPixelItem::Death() {
  HideDead();
  if (dissolveMat) dissolveMat->SetFloat(dissolveKey(), cullValue.min);
}

void AttackPixelItem::ResetState() {
  AttackObject::ResetState();
  cullValue.value = cullValue.max;
  if (dissolveMat) {
    // The same material copy serves the next life, so height and colour must both be restored.
    dissolveMat->SetFloat(dissolveKey(), cullValue.max);
    dissolveMat->SetColor(colorKey(), kLit);
  }
  if (pieceTag_) pieceTag_->RecyclePieces();
}

void AttackPixelItem::OnTriggerEnter(engine::Collider* other) { EndRunOnTouch(other, GameState::Fail); }
