/*
 * Shows stored cube layouts with cubes from PixelManager, keeping pieces[i] matched to entry i of
 * the level. Awake settles which levels the model has and reserves room for the fullest. Both
 * forms of UpdatePiece then go through Level and Place: one matches a level exactly, the other
 * only adds cubes up to a share. A static list of awoken models lets cube demand be summed over
 * the scene.
 */
#include "game/pixels/PieceTag.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "engine/core/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "game/core/Extend.h"
#include "game/core/ReadOnly.h"
#include "game/pixels/PixelManager.h"

namespace {

// Every awoken model, for FirstLevelCubesToCome.
std::vector<PieceTag*>& Models() {
  // A local static is built on first use, so the list exists whenever the first model wakes.
  static std::vector<PieceTag*> models;
  return models;
}

}  // namespace

int PieceTag::FirstLevelCubesToCome() {
  int toCome = 0;
  for (const PieceTag* model : Models()) {
    if (model->datas.empty() || !model->gameObject()->activeInHierarchy()) continue;
    // A first level of 40 with 15 cubes shown adds 25. A model showing more than its first level
    // adds 0 instead of lowering the sum of the others.
    toCome += std::max(0, model->datas.front().Count() - static_cast<int>(model->pieces.size()));
  }
  return toCome;
}

// The list holds plain pointers, so the entry has to go before the object does.
void PieceTag::OnDestroy() { std::erase(Models(), this); }

void PieceTag::Awake() {
  Models().push_back(this);
  if (const PixelModel* record = model.get()) datas = record->datas;
  if (const std::string fault = PixelModel::Fault(datas); !fault.empty()) {
    Extend::ErrorLine("{0}: damaged part model ({1})", Extend::GetPath(gameObject()), fault);
    // With no levels left, GetData refuses every index and Place never reads a colour that has no
    // matching position.
    datas.clear();
  }
  // Room up front for the fullest level's cubes, which come one shot at a time during play.
  std::size_t most = 0;
  // Negative counts become 0 before the cast, which would otherwise turn them into huge sizes.
  for (const PixelPieceData& data : datas) most = std::max(most, static_cast<std::size_t>(std::max(data.Count(), 0)));
  pieces.reserve(most);
  transform()->ReserveChildren(transform()->childCount() + static_cast<int>(most));
  // Cubes are placed relative to this part: its inverse pose is made now, not on the first shot.
  if (most > 0) transform()->worldToLocalMatrix();
}

void PieceTag::Describe(engine::FieldVisitor& v) {
  engine::Field(v, "tag", tag, CNNameAttribute("标签"));
  engine::Field(v, "model", model);
  engine::Field(v, "datas", datas);
}

bool PieceTag::GetData(int index, const PixelPieceData*& data) const {
  data = nullptr;
  if (index < 0 || index >= static_cast<int>(datas.size())) return false;
  data = &datas[static_cast<std::size_t>(index)];
  return true;
}

const PixelPieceData* PieceTag::Level(int index) {
  const PixelPieceData* data = nullptr;
  if (GetData(index, data)) return data;
  if (!reported_)
    Extend::ErrorLine("{0}: no part model level {1} (it has {2})", Extend::GetPath(gameObject()), index, datas.size());
  // Only the message is limited to one; the shown cubes go back on each failed request.
  reported_ = true;
  PixelManager::Instance().RecyclePiece(pieces);
  pieces.clear();
  return nullptr;
}

// Reuses cube i if it is shown, else appends a new one. Callers must count i upward without gaps,
// or the appended cube's index would not be i. None means no cube could be had, and pieces is then
// unchanged.
PixelPiece* PieceTag::Place(int i, const PixelPieceData& data) {
  PixelPiece* piece = i < static_cast<int>(pieces.size()) ? pieces[static_cast<std::size_t>(i)] : nullptr;
  if (!piece) {
    piece = PixelManager::Instance().CreatePiece(transform());
    if (!piece) return nullptr;
    pieces.push_back(piece);
  }
  piece->transform()->SetLocalPosition(data.positions[static_cast<std::size_t>(i)]);
  piece->color = data.colors[static_cast<std::size_t>(i)];
  piece->SetColors();
  return piece;
}

void PieceTag::UpdatePiece(int index) {
  const PixelPieceData* data = Level(index);
  if (!data) return;
  const int n = data->Count();
  for (int i = 0; i < n; ++i)
    if (!Place(i, *data)) break;
  while (static_cast<int>(pieces.size()) > n) {
    // The entry at n is removed until the sizes agree: with 10 shown and n = 7, index 7 is
    // returned three times.
    PixelManager::Instance().RecyclePiece(pieces[static_cast<std::size_t>(n)]);
    pieces.erase(pieces.begin() + n);
  }
}

void PieceTag::UpdatePiece(int index, float precent, bool physics) {
  const PixelPieceData* data = Level(index);
  if (!data) return;
  const int n = data->Count();
  // Rounds down, so 7 cubes at 0.5 show 3, and the full count needs a share of 1. The loop starts
  // after the cubes already shown, leaving their places and physics alone.
  const int target = static_cast<int>(std::floor(static_cast<float>(n) * std::clamp(precent, 0.0f, 1.0f)));
  for (int i = static_cast<int>(pieces.size()); i < target; ++i) {
    PixelPiece* piece = Place(i, *data);
    if (!piece) break;
    piece->EnablePhysics(physics);
  }
}

void PieceTag::RecyclePieces() { pieces.clear(); }

// Returns only the cubes still parented to this model. The list keeps its entries; RecyclePieces
// is what empties it.
void PieceTag::RecycleLeftBehind() {
  // A cube listed twice went back to the pool and came here again: the first return moved it away.
  for (PixelPiece* piece : pieces)
    if (piece->transform()->parent() == transform()) PixelManager::Instance().RecyclePiece(piece);
}

void PieceTag::SavePiecePositions() {
  std::vector<PixelPiece*> found = GetComponentsInChildren<PixelPiece>();
  std::stable_sort(found.begin(), found.end(), [](const PixelPiece* a, const PixelPiece* b) {
    return a->transform()->position().y < b->transform()->position().y;
  });
  // Highest first means a partly shown level fills from the top down. Cubes of equal height end up
  // in the reverse of the order they were found.
  std::reverse(found.begin(), found.end());
  std::vector<engine::Vec3> positions;
  std::vector<engine::Color> colors;
  positions.reserve(found.size());
  colors.reserve(found.size());
  for (const PixelPiece* piece : found) {
    // Stored relative to the model, matching the local position that Place sets.
    positions.push_back(transform()->InverseTransformPoint(piece->transform()->position()));
    colors.push_back(piece->color);
  }
  datas.emplace_back(std::move(positions), std::move(colors));
}
