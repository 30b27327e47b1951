/*
 * Turns a model file into ModelData through Assimp, and can flatten that data into one mesh.
 * ReadModelFile checks the extension, weighs a glTF file's declared counts, imports, counts again,
 * then copies materials, meshes and nodes out of a scene that dies with the importer on return.
 * The pieces refer to each other by index (nodes to meshes, meshes to materials, materials to
 * textures), so the order in which the lists are filled matters. MergeModelMeshes relies on
 * ReadNodes storing parents before children and walks the nodes once.
 */
#include "engine/core/ModelFile.h"

#include <assimp/Importer.hpp>
#include <assimp/material.h>
#include <assimp/postprocess.h>
#include <assimp/scene.h>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cctype>
#include <cstring>
#include <cstdint>
#include <fstream>
#include <map>

#include "engine/core/ImageFile.h"
#include "engine/log/Log.h"

namespace engine {
namespace fs = std::filesystem;

namespace {

Mat4 ToMat4(const aiMatrix4x4& m) {
  // Assimp matrices are row-major; glm's are column-major.
  Mat4 out;
  // The translation, which Assimp keeps in m[0][3], m[1][3] and m[2][3], lands in column out[3].
  for (int r = 0; r < 4; ++r)
    for (int c = 0; c < 4; ++c) out[c][r] = m[r][c];
  return out;
}

Color ToColor(const aiColor4D& c) { return Color{c.r, c.g, c.b, c.a}; }

// A texture held inside the scene wins over a file; any other path is taken relative to the
// model's folder. Null means the failure has been logged here, so the caller stays silent.
std::unique_ptr<Texture2D> ReadTexture(const aiScene& scene, const aiString& path, const fs::path& folder) {
  std::string error;
  std::unique_ptr<Texture2D> texture;
  if (const aiTexture* embedded = scene.GetEmbeddedTexture(path.C_Str())) {
    const std::string what = folder.string() + ": embedded texture " + path.C_Str();
    // With a height of 0 Assimp holds a compressed image, such as a PNG, and mWidth is its size in
    // bytes, not texels.
    if (embedded->mHeight == 0) {
      texture =
          ReadImageMemory(reinterpret_cast<const unsigned char*>(embedded->pcData), embedded->mWidth, what, error);
    } else {
      // Raw texels, top row first.
      const int w = static_cast<int>(embedded->mWidth), h = static_cast<int>(embedded->mHeight);
      texture = std::make_unique<Texture2D>(w, h);
      for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
          // Rows are flipped, so row 0 of the texture is the bottom one: with h = 4, y = 0 reads
          // source row 3.
          const aiTexel& t = embedded->pcData[static_cast<std::size_t>(h - 1 - y) * static_cast<std::size_t>(w) + x];
          texture->pixels()[static_cast<std::size_t>(y) * static_cast<std::size_t>(w) + x] =
              Color32{t.r, t.g, t.b, t.a};
        }
    }
  } else {
    // Models made on Windows name their textures with backslashes.
    std::string relative = path.C_Str();
    std::replace(relative.begin(), relative.end(), '\\', '/');
    const fs::path file = (folder / relative).lexically_normal();
    texture = ReadImageFile(file, error);
    if (texture) texture->SetName(file.stem().string());
  }
  if (!texture) Log::Error(error);
  return texture;
}

// Attributes the source lacks stay empty arrays, and those present get one entry per vertex;
// MergeModelMeshes compares these sizes to tell what it can keep.
std::unique_ptr<Mesh> ReadMesh(const aiMesh& src) {
  auto mesh = std::make_unique<Mesh>();
  mesh->SetName(src.mName.length > 0 ? src.mName.C_Str() : "Mesh");
  const unsigned n = src.mNumVertices;
  mesh->vertices.reserve(n);
  for (unsigned i = 0; i < n; ++i)
    mesh->vertices.emplace_back(src.mVertices[i].x, src.mVertices[i].y, src.mVertices[i].z);
  if (src.HasNormals())
    for (unsigned i = 0; i < n; ++i)
      mesh->normals.emplace_back(src.mNormals[i].x, src.mNormals[i].y, src.mNormals[i].z);
  if (src.HasTextureCoords(0))
    for (unsigned i = 0; i < n; ++i) mesh->uv.emplace_back(src.mTextureCoords[0][i].x, src.mTextureCoords[0][i].y);
  if (src.HasVertexColors(0))
    for (unsigned i = 0; i < n; ++i) mesh->colors.push_back(ToColor(src.mColors[0][i]));
  for (unsigned f = 0; f < src.mNumFaces; ++f) {
    const aiFace& face = src.mFaces[f];
    if (face.mNumIndices != 3) continue;  // points and lines left over after triangulation
    for (unsigned k = 0; k < 3; ++k) mesh->triangles.push_back(static_cast<int>(face.mIndices[k]));
  }
  if (src.HasBones()) {
    // Assimp lists vertices per bone, while boneWeights needs bones per vertex, so the lists are
    // turned round first.
    std::vector<std::vector<std::pair<float, int>>> influences(n);
    for (unsigned b = 0; b < src.mNumBones; ++b) {
      const aiBone& bone = *src.mBones[b];
      mesh->boneNames.emplace_back(bone.mName.C_Str());
      mesh->bindposes.push_back(ToMat4(bone.mOffsetMatrix));
      for (unsigned w = 0; w < bone.mNumWeights; ++w) {
        const aiVertexWeight& vw = bone.mWeights[w];
        // Zero weights are dropped, so a list that is not empty has a total above 0 to divide by.
        // The index b also fits boneNames and bindposes, which gain one entry per bone in this
        // loop.
        if (vw.mVertexId < n && vw.mWeight > 0.0f)
          influences[vw.mVertexId].emplace_back(vw.mWeight, static_cast<int>(b));
      }
    }
    mesh->boneWeights.resize(n);
    for (unsigned i = 0; i < n; ++i) {
      auto& list = influences[i];
      // Strongest first; equal weights by bone order, so the result does not depend on the sort.
      std::sort(list.begin(), list.end(), [](const auto& a, const auto& b) {
        return a.first != b.first ? a.first > b.first : a.second < b.second;
      });
      // Dividing by the sum of the kept weights makes them add up to 1: 0.5 and 0.3 total 0.8 and
      // become 0.625 and 0.375. A vertex no bone touches keeps its default BoneWeight.
      float total = 0.0f;
      for (std::size_t k = 0; k < list.size() && k < 4; ++k) total += list[k].first;
      for (std::size_t k = 0; k < list.size() && k < 4; ++k) {
        mesh->boneWeights[i].boneIndex[k] = list[k].second;
        mesh->boneWeights[i].weight[k] = list[k].first / total;
      }
    }
  }
  mesh->RecalculateBounds();
  return mesh;
}

// Stores a node, then its children, depth first: a root with children A and B, where A holds C,
// gives root 0, A 1, C 2, B 3. Mesh numbers are copied unchanged, so ModelData::meshes must keep
// the scene's order and length.
void ReadNodes(const aiNode& node, int parent, ModelData& out) {
  ModelNode made;
  made.name = node.mName.C_Str();
  made.parent = parent;
  aiVector3D scale, position;
  aiQuaternion rotation;
  node.mTransformation.Decompose(scale, rotation, position);
  made.position = {position.x, position.y, position.z};
  made.rotation = Quat(rotation.w, rotation.x, rotation.y, rotation.z);
  made.scale = {scale.x, scale.y, scale.z};
  for (unsigned i = 0; i < node.mNumMeshes; ++i) made.meshes.push_back(static_cast<int>(node.mMeshes[i]));
  // Children are handed this index, not a reference to the node, because push_back in the
  // recursion may move the nodes.
  const int index = static_cast<int>(out.nodes.size());
  out.nodes.push_back(std::move(made));
  for (unsigned c = 0; c < node.mNumChildren; ++c) ReadNodes(*node.mChildren[c], index, out);
}

// "9 000 000 000": counts a person reads at a glance.
std::string Grouped(std::uint64_t n) {
  std::string digits = std::to_string(n);
  // Works from the right, so positions still to come are not shifted: "1234567" becomes "1234
  // 567", then "1 234 567". Stopping at 0 keeps "123" free of a leading space.
  for (int at = static_cast<int>(digits.size()) - 3; at > 0; at -= 3) digits.insert(static_cast<std::size_t>(at), " ");
  return digits;
}

// The one line for a model over a limit, or empty.
std::string OverLimit(std::uint64_t vertices, std::uint64_t faces) {
  const std::string over = OverModelLimit("vertices", vertices, kModelVertexLimit);
  return over.empty() ? OverModelLimit("faces", faces, kModelFaceLimit) : over;
}

// The JSON part of a glTF file (.gltf: all of it; .glb: its first chunk), or discarded.
nlohmann::json GltfDocument(const fs::path& file, bool binary) {
  std::ifstream in(file, std::ios::binary);
  std::string text;
  if (binary) {
    // 12-byte header, then the JSON chunk: its length and type, then the text.
    char head[20];
    // The 20 bytes are the 12-byte header, 4 for the chunk length at offset 12, and 4 for its
    // type.
    if (!in.read(head, sizeof head)) return nlohmann::json::value_t::discarded;
    std::uint32_t length = 0;
    std::memcpy(&length, head + 12, sizeof length);
    std::error_code ec;
    // A length beyond the whole file is refused before resize, so a made-up number cannot claim
    // more memory than the file's size. If file_size itself fails, ec catches it.
    if (length > fs::file_size(file, ec) || ec) return nlohmann::json::value_t::discarded;
    text.resize(length);
    if (!in.read(text.data(), length)) return nlohmann::json::value_t::discarded;
  } else {
    text.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  // The last argument turns exceptions off: bad JSON comes back as a discarded value, which
  // is_object() in GltfOverLimit turns away.
  return nlohmann::json::parse(text, nullptr, false);
}

// What a glTF file's meshes say they hold, read from its accessors before the importer makes room
// for them: a few bytes of text can ask for trillions of vertices.
std::string GltfOverLimit(const fs::path& file, bool binary) {
  const nlohmann::json doc = GltfDocument(file, binary);
  if (!doc.is_object() || !doc.contains("meshes") || !doc.contains("accessors")) return {};  // the importer says why
  const nlohmann::json& accessors = doc["accessors"];
  // Follows an accessor number to its count. A negative or out-of-range number, or a count that is
  // not an unsigned whole number, adds 0.
  auto count = [&](const nlohmann::json& index) -> std::uint64_t {
    if (!index.is_number_unsigned() || !accessors.is_array() || index.get<std::size_t>() >= accessors.size()) return 0;
    const nlohmann::json& accessor = accessors[index.get<std::size_t>()];
    return accessor.is_object() && accessor.contains("count") && accessor["count"].is_number_unsigned()
               ? accessor["count"].get<std::uint64_t>()
               : 0;
  };
  std::uint64_t vertices = 0, faces = 0;
  for (const nlohmann::json& mesh : doc["meshes"]) {
    if (!mesh.is_object() || !mesh.contains("primitives") || !mesh["primitives"].is_array()) continue;
    for (const nlohmann::json& primitive : mesh["primitives"]) {
      if (!primitive.is_object() || !primitive.contains("attributes") || !primitive["attributes"].is_object()) continue;
      const std::uint64_t corners =
          primitive["attributes"].contains("POSITION") ? count(primitive["attributes"]["POSITION"]) : 0;
      vertices += corners;
      // Three corners make a face, taken from the index list when there is one: 24 positions with
      // 36 indices give 12 faces, 24 positions alone give 8. An accessor shared by two primitives
      // is counted twice.
      faces += (primitive.contains("indices") ? count(primitive["indices"]) : corners) / 3;
    }
  }
  return OverLimit(vertices, faces);
}

}  // namespace

std::string OverModelLimit(std::string_view what, std::uint64_t asked, std::uint64_t limit) {
  return asked > limit ? fmt::format("model asks for {} {}; the limit is {}", Grouped(asked), what, Grouped(limit))
                       : std::string();
}

// Each failing return comes before the first list is filled, so after false `out` is empty,
// whatever it held before. A texture that fails does not fail the model.
bool ReadModelFile(const fs::path& file, ModelData& out) {
  out = ModelData{};
  std::error_code ec;
  if (!fs::is_regular_file(file, ec)) {
    Log::Error(file.string() + ": no such model file");
    return false;
  }
  std::string extension = file.extension().string();
  // Lower case lets "Ship.OBJ" through. The lambda takes an unsigned char because tolower is
  // undefined for negative char values.
  std::transform(extension.begin(), extension.end(), extension.begin(),
                 [](unsigned char c) { return std::tolower(c); });
  const bool indexed = extension == ".gltf" || extension == ".glb";
  // The importer reads dozens of formats; only those the content uses are tried, so a file of any
  // other kind never reaches a reader nobody here has looked at.
  if (!indexed && extension != ".obj") {
    Log::Error(file.string() + ": not a model kind pixelway reads (.obj, .gltf, .glb)");
    return false;
  }
  if (indexed) {
    if (const std::string over = GltfOverLimit(file, extension == ".glb"); !over.empty()) {
      Log::Error(file.string() + ": " + over);
      return false;
    }
  }
  Assimp::Importer importer;
  // Only what the meshes need; no normals are made up, and bones stay at four per vertex. glTF
  // meshes come indexed already; OBJ faces come as separate corners and are joined.
  unsigned steps =
      aiProcess_Triangulate | aiProcess_LimitBoneWeights | aiProcess_SortByPType | aiProcess_ValidateDataStructure;
  if (!indexed) steps |= aiProcess_JoinIdenticalVertices;
  const aiScene* scene = importer.ReadFile(file.string(), steps);
  if (!scene || !scene->mRootNode || (scene->mFlags & AI_SCENE_FLAGS_INCOMPLETE)) {
    const std::string reason = importer.GetErrorString();
    // The importer gives no reason when it read the file but found nothing to draw in it.
    Log::Error(file.string() + ": not a readable model: " + (reason.empty() ? "it holds no meshes" : reason));
    return false;
  }
  // Counts what was really loaded. For OBJ this is the only limit check; for glTF it follows the
  // one on declared counts.
  std::uint64_t vertices = 0, faces = 0;
  for (unsigned m = 0; m < scene->mNumMeshes; ++m) {
    vertices += scene->mMeshes[m]->mNumVertices;
    faces += scene->mMeshes[m]->mNumFaces;
  }
  if (const std::string over = OverLimit(vertices, faces); !over.empty()) {
    Log::Error(file.string() + ": " + over);
    return false;
  }
  const fs::path folder = file.parent_path();
  // Maps a path, as the material spells it, to an index in out.textures, or to -1 after a failed
  // read.
  std::map<std::string, int> texturesByPath;
  for (unsigned m = 0; m < scene->mNumMaterials; ++m) {
    const aiMaterial& src = *scene->mMaterials[m];
    ModelMaterial material;
    aiString name;
    if (src.Get(AI_MATKEY_NAME, name) == AI_SUCCESS) material.name = name.C_Str();
    aiColor4D color;
    // Diffuse is tried only when there is no base colour; with neither, the material stays white.
    // The texture below is chosen in the same order.
    if (src.Get(AI_MATKEY_BASE_COLOR, color) == AI_SUCCESS || src.Get(AI_MATKEY_COLOR_DIFFUSE, color) == AI_SUCCESS)
      material.color = ToColor(color);
    aiString path;
    if (src.GetTexture(aiTextureType_BASE_COLOR, 0, &path) == AI_SUCCESS ||
        src.GetTexture(aiTextureType_DIFFUSE, 0, &path) == AI_SUCCESS) {
      // A texture that failed once is not read (nor reported) again.
      if (const auto seen = texturesByPath.find(path.C_Str()); seen != texturesByPath.end()) {
        material.texture = seen->second;
      } else if (std::unique_ptr<Texture2D> texture = ReadTexture(*scene, path, folder)) {
        material.texture = static_cast<int>(out.textures.size());
        out.textures.push_back(std::move(texture));
        texturesByPath.emplace(path.C_Str(), material.texture);
      } else {
        texturesByPath.emplace(path.C_Str(), -1);
      }
    }
    out.materials.push_back(std::move(material));
  }
  for (unsigned m = 0; m < scene->mNumMeshes; ++m) {
    const aiMesh& src = *scene->mMeshes[m];
    // Point and line meshes cannot be drawn as surfaces; they keep their slot, empty.
    ModelMesh mesh{ReadMesh(src), static_cast<int>(src.mMaterialIndex)};
    // Needs the materials complete, since the index is checked against their count; one past the
    // end becomes -1.
    if (mesh.material >= static_cast<int>(out.materials.size())) mesh.material = -1;
    out.meshes.push_back(std::move(mesh));
  }
  ReadNodes(*scene->mRootNode, -1, out);
  return true;
}

namespace {

// Appends `src`'s weights to `merged` (whose vertices `src`'s were just appended to, moved by
// `world`): bones are shared by name, and each bind pose takes the moved vertices into its bone.
// A mesh without bones adds vertices that no bone moves.
void MergeSkin(const Mesh& src, const Mat4& world, Mesh& merged) {
  // Turns src's bone numbers into merged's. With src bones Hip and Arm, and merged holding only
  // Arm, Hip is appended as 1 and Arm is found at 0, so remap is {1, 0}.
  std::vector<int> remap(src.boneNames.size(), 0);
  for (std::size_t b = 0; b < src.boneNames.size(); ++b) {
    const auto found = std::find(merged.boneNames.begin(), merged.boneNames.end(), src.boneNames[b]);
    if (found == merged.boneNames.end()) {
      merged.boneNames.push_back(src.boneNames[b]);
      // The vertices were already multiplied by `world`, so its inverse undoes that first:
      // bindpose * inverse(world) * (world * v) equals bindpose * v.
      merged.bindposes.push_back(b < src.bindposes.size() ? src.bindposes[b] * glm::inverse(world) : Mat4(1.0f));
      remap[b] = static_cast<int>(merged.boneNames.size()) - 1;
    } else {
      remap[b] = static_cast<int>(found - merged.boneNames.begin());
    }
  }
  for (std::size_t v = 0; v < src.vertices.size(); ++v) {
    BoneWeight w;
    if (v < src.boneWeights.size()) {
      w = src.boneWeights[v];
      for (int& index : w.boneIndex)
        index = index >= 0 && index < static_cast<int>(remap.size()) ? remap[static_cast<std::size_t>(index)] : 0;
    }
    merged.boneWeights.push_back(w);
  }
}

}  // namespace

// Adds a copy of a mesh for each node that holds it: one held by two nodes appears twice, one held
// by none is left out.
std::unique_ptr<Mesh> MergeModelMeshes(const ModelData& model) {
  if (model.meshes.empty()) return nullptr;
  auto merged = std::make_unique<Mesh>();
  // Per-vertex arrays must match the vertices in length, so an attribute is kept only when every
  // mesh has it in full: one mesh without normals drops them for all. A mesh with no vertices
  // passes, as 0 equals 0.
  const bool withNormals = std::all_of(model.meshes.begin(), model.meshes.end(), [](const ModelMesh& m) {
    return m.mesh->normals.size() == m.mesh->vertices.size();
  });
  const bool withUv = std::all_of(model.meshes.begin(), model.meshes.end(),
                                  [](const ModelMesh& m) { return m.mesh->uv.size() == m.mesh->vertices.size(); });
  const bool withColors = std::all_of(model.meshes.begin(), model.meshes.end(), [](const ModelMesh& m) {
    return m.mesh->colors.size() == m.mesh->vertices.size();
  });
  const bool skinned =
      std::any_of(model.meshes.begin(), model.meshes.end(), [](const ModelMesh& m) { return m.mesh->isSkinned(); });
  std::vector<Mat4> world(model.nodes.size());
  for (std::size_t i = 0; i < model.nodes.size(); ++i) {
    const ModelNode& node = model.nodes[i];
    const Mat4 local = TRS(node.position, node.rotation, node.scale);
    // The parent's matrix is ready because its index is lower than i; with another node order this
    // would read an unset one.
    world[i] = node.parent < 0 ? local : world[static_cast<std::size_t>(node.parent)] * local;
    for (int m : node.meshes) {
      if (m < 0 || m >= static_cast<int>(model.meshes.size())) continue;
      const Mesh& src = *model.meshes[static_cast<std::size_t>(m)].mesh;
      // Taken before the vertices are appended, since it shifts the mesh's indices: with 8
      // vertices present, triangle 0, 1, 2 becomes 8, 9, 10.
      const int base = merged->vertexCount();
      // The inverse transpose keeps normals perpendicular under uneven scale: scaling x by 2 turns
      // the direction (1, 1, 0) into (0.5, 1, 0), which is then normalised.
      const glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(world[i])));
      for (std::size_t v = 0; v < src.vertices.size(); ++v) {
        merged->vertices.push_back(Vec3(world[i] * Vec4(src.vertices[v], 1.0f)));
        if (withNormals) merged->normals.push_back(Normalized(normalMatrix * src.normals[v]));
        if (withUv) merged->uv.push_back(src.uv[v]);
        if (withColors) merged->colors.push_back(src.colors[v]);
      }
      for (int t : src.triangles) merged->triangles.push_back(base + t);
      // Once one mesh has bones, this runs for boneless meshes too, so that boneWeights keeps one
      // entry per merged vertex.
      if (skinned) MergeSkin(src, world[i], *merged);
    }
  }
  merged->RecalculateBounds();
  return merged;
}

}  // namespace engine
