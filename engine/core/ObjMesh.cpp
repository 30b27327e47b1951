/*
 * Reads OBJ text line by line, gathering positions, normals and texture coordinates as they appear
 * and building the mesh only when a face line refers to them. Each face corner is resolved to
 * indices into those lists, looked up in a map of corners already met, and either reuses that
 * vertex or appends a new one. A face can therefore use only data on lines above it. Lines with
 * other tags are skipped, and a failure leaves the mesh cleared.
 */
#include "engine/core/ObjMesh.h"

#include <map>
#include <sstream>
#include <tuple>

#include "engine/log/Log.h"

namespace engine {

bool ParseObjMesh(const std::string& text, const std::string& file, Mesh& out) {
  std::vector<Vec3> positions, normals;
  std::vector<Vec2> uvs;
  // Maps an index triple to its vertex in the mesh, with -1 for an absent uv or normal, so corners
  // shared by faces become one vertex.
  std::map<std::tuple<int, int, int>, int> vertexOf;
  out.Clear();
  std::istringstream lines(text);
  std::string line;
  int lineNo = 0;
  auto fail = [&](const std::string& why) {
    Log::Error(file + ":" + std::to_string(lineNo) + ": " + why);
    out.Clear();
    return false;
  };
  while (std::getline(lines, line)) {
    ++lineNo;
    std::istringstream in(line);
    std::string tag;
    if (!(in >> tag) || tag[0] == '#') continue;
    if (tag == "v" || tag == "vn") {
      Vec3 p;
      if (!(in >> p.x >> p.y >> p.z)) return fail("expected three numbers");
      (tag == "v" ? positions : normals).push_back(p);
    } else if (tag == "vt") {
      Vec2 t;
      if (!(in >> t.x >> t.y)) return fail("expected two numbers");
      uvs.push_back(t);
    } else if (tag == "f") {
      std::vector<int> face;
      std::string corner;
      while (in >> corner) {
        int idx[3] = {0, 0, 0};
        std::size_t start = 0;
        for (int k = 0; k < 3 && start <= corner.size(); ++k) {
          const std::size_t slash = corner.find('/', start);
          const std::string part = corner.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
          if (!part.empty()) {
            try {
              idx[k] = std::stoi(part);
            } catch (...) {
              return fail("bad face index \"" + corner + "\"");
            }
          }
          if (slash == std::string::npos) break;
          start = slash + 1;
        }
        // OBJ indices count from 1, negative ones back from the latest entry: with 4 positions, 4
        // and -1 both give 3. A position index of 0 becomes -1 and is refused below.
        auto resolve = [](int i, std::size_t n) { return i < 0 ? static_cast<int>(n) + i : i - 1; };
        const int p = resolve(idx[0], positions.size());
        const int t = idx[1] ? resolve(idx[1], uvs.size()) : -1;
        const int n = idx[2] ? resolve(idx[2], normals.size()) : -1;
        if (p < 0 || p >= static_cast<int>(positions.size()) || t >= static_cast<int>(uvs.size()) ||
            n >= static_cast<int>(normals.size()) || (idx[1] && t < 0) || (idx[2] && n < 0))
          return fail("face index out of range in \"" + corner + "\"");
        const auto key = std::make_tuple(p, t, n);
        auto it = vertexOf.find(key);
        if (it == vertexOf.end()) {
          it = vertexOf.emplace(key, out.vertexCount()).first;
          out.vertices.push_back(positions[static_cast<std::size_t>(p)]);
          if (!uvs.empty()) out.uv.push_back(t >= 0 ? uvs[static_cast<std::size_t>(t)] : Vec2(0.0f));
          if (!normals.empty()) out.normals.push_back(n >= 0 ? normals[static_cast<std::size_t>(n)] : Vec3(0.0f));
        }
        face.push_back(it->second);
      }
      if (face.size() < 3) return fail("a face needs at least three corners");
      // Fans around the first corner: a face with corners 0 1 2 3 gives triangles 0 1 2 and 0 2 3.
      for (std::size_t k = 1; k + 1 < face.size(); ++k) {
        out.triangles.push_back(face[0]);
        out.triangles.push_back(face[k]);
        out.triangles.push_back(face[k + 1]);
      }
    }
  }
  if (out.vertices.empty()) return fail("no faces");
  // The counts differ when the file gives no normals, for instance.
  if (out.normals.size() != out.vertices.size()) out.RecalculateNormals();
  out.RecalculateBounds();
  return true;
}

}  // namespace engine
