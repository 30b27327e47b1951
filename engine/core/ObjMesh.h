#pragma once
// Reading Wavefront OBJ text into a Mesh: positions, texture coordinates, normals and polygon
// faces (fanned into triangles). Vertices are split per distinct position/uv/normal triple.

#include <string>

#include "engine/core/Assets.h"

namespace engine {

// False (with one error line naming the file and line) when the text is not a usable mesh.
bool ParseObjMesh(const std::string& text, const std::string& file, Mesh& out);

}  // namespace engine
