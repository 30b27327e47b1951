/*
 * Groups a mesh's vertices by position and puts one handle on each group. CreateEditorPoint builds
 * the groups in pointmap and gives each handle its group's key, then Start selects the handles for
 * the "use" list. GameUpdate polls the handles each frame; a moved one calls PointMove, which
 * shifts its whole group and rewrites the mesh. Groups are never rekeyed, so a key keeps naming
 * its group by the starting position after the handle has moved.
 */
#include "game/effects/ModelMeshEditor.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include <fmt/format.h>

#include "engine/core/Assets.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/MeshFilter.h"
#include "game/core/Extend.h"
#include "game/effects/MeshEditorPoint.h"

std::string ModelMeshEditor::PositionKey(engine::Vec3 p) {
  // fmt writes the shortest text that reads back to the same float, never with a ",".
  return fmt::format("{},{},{}", p.x, p.y, p.z);
}

engine::Vec3 ModelMeshEditor::KeyPosition(std::string_view key) {
  float parts[3] = {0, 0, 0};
  std::string_view rest = key;
  for (int i = 0; i < 3; ++i) {
    const std::size_t comma = rest.find(',');
    const std::string_view part = rest.substr(0, comma);
    const auto [end, error] = std::from_chars(part.data(), part.data() + part.size(), parts[i]);
    // from_chars stops at the first character it cannot use, so the end test refuses "1x,2,3"; the
    // comma test refuses "1,2" at its second part.
    if (error != std::errc() || end != part.data() + part.size() || part.empty() ||
        (i < 2 && comma == std::string_view::npos)) {
      Extend::Error(fmt::format("ModelMeshEditor: position key \"{0}\" is not \"x,y,z\"", key));
      return engine::Vec3(0.0f);
    }
    rest = comma == std::string_view::npos ? std::string_view{} : rest.substr(comma + 1);
  }
  return {parts[0], parts[1], parts[2]};
}

void ModelMeshEditor::Start() {
  lastPointScale = pointScale;
  if (auto* filter = GetComponent<engine::MeshFilter>()) mesh_ = filter->mesh();
  CreateEditorPoint();
  const int n = static_cast<int>(pointScale);
  // Indexed by vertex; with shared positions there are fewer handles than vertices.
  for (std::size_t i = 0; i < positionList.size() && i < positionObjList.size(); ++i) {
    // With pointScale 3 the indices run in groups of four that lose their first and last, keeping
    // 1, 2, 5 and 6. At the default 1 nothing is kept.
    const int m = static_cast<int>(i) % (n + 1);
    if (m != 0 && m != n) usePointObjList.push_back(positionObjList[i]);
  }
}

void ModelMeshEditor::CreateEditorPoint() {
  if (!mesh_) return;
  positionList = mesh_->vertices;
  for (std::size_t i = 0; i < positionList.size(); ++i) {
    const std::string key = PositionKey(positionList[i]);
    // try_emplace adds a list only for a new key, so vertices 0 and 3 at one position share a
    // single entry holding both. keyOrder is needed because the map itself sorts keys as text.
    auto [it, fresh] = pointmap.try_emplace(key);
    if (fresh) keyOrder.push_back(key);
    it->second.push_back(static_cast<int>(i));
  }
  const engine::GameObject* prefab = Extend::Load<engine::GameObject>(pointPath);
  if (!prefab) {
    Extend::Error(fmt::format("ModelMeshEditor {0}: no handle template {1}", gameObject()->name(), pointPath));
    return;
  }
  for (const std::string& key : keyOrder) {
    engine::GameObject* handle = Extend::Instantiate(prefab);
    handle->transform()->SetParent(transform(), false);
    handle->transform()->SetLocalPosition(KeyPosition(key));
    handle->transform()->SetLocalScale(engine::Vec3(1.0f));
    auto* point = handle->GetComponent<MeshEditorPoint>();
    if (!point) {
      Extend::Error(fmt::format("ModelMeshEditor {0}: {1} has no MeshEditorPoint", gameObject()->name(), pointPath));
      Extend::Destory(handle);
      // Every key uses the same template, so the remaining ones would fail alike.
      return;
    }
    point->pointid = key;
    const engine::Ref<ModelMeshEditor> self(this);
    // The callback holds a Ref and checks it, so a handle that outlives the editor does nothing.
    point->onMove = [self](const std::string& pid, engine::Vec3 pos) {
      if (ModelMeshEditor* editor = self.get()) editor->PointMove(pid, pos);
    };
    point->controller = this;
    // Marked after placement, so that being put in place does not count as a move.
    point->MarkPosition();
    positionObjList.emplace_back(point);
  }
}

void ModelMeshEditor::GameUpdate() {
  for (const auto& point : positionObjList)
    if (MeshEditorPoint* p = point.get()) p->GameUpdate();
  // The comparison is with the last applied scale, so small changes add up: from 1.0, going to
  // 1.08 does nothing, but going on to 1.15 rescales. Handles are created at scale 1, and the
  // "use" list is not chosen again.
  if (std::abs(lastPointScale - pointScale) > 0.1f) {
    lastPointScale = pointScale;
    for (const auto& point : positionObjList)
      if (MeshEditorPoint* p = point.get()) p->transform()->SetLocalScale(engine::Vec3(pointScale));
  }
}

void ModelMeshEditor::PointMove(const std::string& pointid, engine::Vec3 position) {
  const auto found = pointmap.find(pointid);
  if (found == pointmap.end() || !mesh_) return;
  for (int j : found->second) positionList[static_cast<std::size_t>(j)] = position;
  // Normals and bounds are computed from the mesh's vertices, so these are written first.
  mesh_->vertices = positionList;
  mesh_->RecalculateNormals();
  mesh_->RecalculateBounds();
}

bool ModelMeshEditor::RemovePoint(const MeshEditorPoint* point) {
  const auto found =
      std::find_if(usePointObjList.begin(), usePointObjList.end(), [&](const auto& p) { return p.get() == point; });
  if (found == usePointObjList.end()) return false;
  // The handle leaves the "use" list only; it stays in positionObjList and is still polled.
  usePointObjList.erase(found);
  return true;
}

void ModelMeshEditor::Describe(engine::FieldVisitor& v) { engine::Field(v, "pointScale", pointScale); }
