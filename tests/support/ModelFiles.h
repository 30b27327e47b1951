#pragma once
// ModelFiles: small model and image files written by the tests themselves — PNG and JPEG images,
// Wavefront OBJ with its MTL, and a glTF 2.0 file with a skin — so that the importer is tested on
// real files without shipping binary fixtures.

#include <stb/stb_image_write.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace engine::test {

struct Rgba {
  std::uint8_t r, g, b, a;
};

// `pixels` row by row, top row first (as image files store them).
inline bool WritePng(const std::filesystem::path& file, int w, int h, const std::vector<Rgba>& pixels) {
  return stbi_write_png(file.string().c_str(), w, h, 4, pixels.data(), w * 4) != 0;
}
inline bool WriteJpg(const std::filesystem::path& file, int w, int h, const std::vector<Rgba>& pixels) {
  return stbi_write_jpg(file.string().c_str(), w, h, 4, pixels.data(), 100) != 0;
}

inline void WriteText(const std::filesystem::path& file, const std::string& text) {
  std::ofstream(file, std::ios::binary) << text;
}

inline std::string Base64(const std::string& bytes) {
  static const char* digits = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  std::string out;
  std::size_t i = 0;
  for (; i + 2 < bytes.size(); i += 3) {
    const unsigned n = (std::uint8_t(bytes[i]) << 16) | (std::uint8_t(bytes[i + 1]) << 8) | std::uint8_t(bytes[i + 2]);
    for (int k = 18; k >= 0; k -= 6) out += digits[(n >> k) & 63];
  }
  if (i + 1 == bytes.size()) {
    const unsigned n = std::uint8_t(bytes[i]) << 16;
    out += digits[(n >> 18) & 63];
    out += digits[(n >> 12) & 63];
    out += "==";
  } else if (i + 2 == bytes.size()) {
    const unsigned n = (std::uint8_t(bytes[i]) << 16) | (std::uint8_t(bytes[i + 1]) << 8);
    out += digits[(n >> 18) & 63];
    out += digits[(n >> 12) & 63];
    out += digits[(n >> 6) & 63];
    out += '=';
  }
  return out;
}

template <class T> void Append(std::string& bytes, const std::vector<T>& values) {
  bytes.append(reinterpret_cast<const char*>(values.data()), values.size() * sizeof(T));
}

// A glTF file holding one triangle (0,0,0) (1,0,0) (0,1,0) skinned to two joints "Hip" and
// "Spine": vertex 0 fully on Hip, vertex 1 fully on Spine, vertex 2 split 0.25 / 0.75. Spine sits
// at (0, 1, 0) under Hip, so its inverse bind matrix moves y by -1. The mesh node is at (2, 0, 0).
inline void WriteSkinnedGltf(const std::filesystem::path& file) {
  const std::vector<float> positions{0, 0, 0, 1, 0, 0, 0, 1, 0};
  const std::vector<std::uint16_t> indices{0, 1, 2, 0};  // padded to 4-byte alignment
  const std::vector<std::uint8_t> joints{0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0};
  const std::vector<float> weights{1, 0, 0, 0, 1, 0, 0, 0, 0.25f, 0.75f, 0, 0};
  const std::vector<float> inverseBinds{1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0,  0, 1,
                                        1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, -1, 0, 1};
  std::string bytes;
  Append(bytes, positions);     // 0, 36
  Append(bytes, indices);       // 36, 8
  Append(bytes, joints);        // 44, 12
  Append(bytes, weights);       // 56, 48
  Append(bytes, inverseBinds);  // 104, 128
  const std::string json = R"({
  "asset": {"version": "2.0"},
  "scene": 0,
  "scenes": [{"nodes": [0, 1]}],
  "nodes": [
    {"name": "Body", "mesh": 0, "skin": 0, "translation": [2, 0, 0]},
    {"name": "Hip", "children": [2]},
    {"name": "Spine", "translation": [0, 1, 0]}
  ],
  "skins": [{"joints": [1, 2], "inverseBindMatrices": 4}],
  "meshes": [{"name": "BodyMesh", "primitives": [{"attributes": {"POSITION": 0, "JOINTS_0": 2, "WEIGHTS_0": 3},
                                        "indices": 1, "material": 0}]}],
  "materials": [{"name": "Skin", "pbrMetallicRoughness": {"baseColorFactor": [0.5, 0.25, 1, 1]}}],
  "buffers": [{"byteLength": 232, "uri": "data:application/octet-stream;base64,)" +
                           Base64(bytes) + R"("}],
  "bufferViews": [
    {"buffer": 0, "byteOffset": 0, "byteLength": 36},
    {"buffer": 0, "byteOffset": 36, "byteLength": 6},
    {"buffer": 0, "byteOffset": 44, "byteLength": 12},
    {"buffer": 0, "byteOffset": 56, "byteLength": 48},
    {"buffer": 0, "byteOffset": 104, "byteLength": 128}
  ],
  "accessors": [
    {"bufferView": 0, "componentType": 5126, "count": 3, "type": "VEC3", "min": [0, 0, 0], "max": [1, 1, 0]},
    {"bufferView": 1, "componentType": 5123, "count": 3, "type": "SCALAR"},
    {"bufferView": 2, "componentType": 5121, "count": 3, "type": "VEC4"},
    {"bufferView": 3, "componentType": 5126, "count": 3, "type": "VEC4"},
    {"bufferView": 4, "componentType": 5126, "count": 2, "type": "MAT4"}
  ]
})";
  WriteText(file, json);
}

// A glTF file holding one triangle with texture coordinates (0.5, 0.25) at every corner (glTF
// counts v from the image's top), its base-colour texture a 1 × 2 PNG (red above blue) embedded as
// a data URI, its base colour white.
inline void WriteTexturedGltf(const std::filesystem::path& file) {
  const std::vector<Rgba> texels{{255, 0, 0, 255}, {0, 0, 255, 255}};
  std::string image;
  stbi_write_png_to_func([](void* out, void* data,
                            int size) { static_cast<std::string*>(out)->append(static_cast<const char*>(data), size); },
                         &image, 1, 2, 4, texels.data(), 4);
  const std::vector<float> positions{0, 0, 0, 1, 0, 0, 0, 1, 0};
  const std::vector<float> uvs{0.5f, 0.25f, 0.5f, 0.25f, 0.5f, 0.25f};
  std::string bytes;
  Append(bytes, positions);  // 0, 36
  Append(bytes, uvs);        // 36, 24
  const std::string json = R"({
  "asset": {"version": "2.0"},
  "scene": 0,
  "scenes": [{"nodes": [0]}],
  "nodes": [{"name": "Sign", "mesh": 0}],
  "meshes": [{"primitives": [{"attributes": {"POSITION": 0, "TEXCOORD_0": 1}, "material": 0}]}],
  "materials": [{"name": "Painted", "pbrMetallicRoughness": {"baseColorTexture": {"index": 0}}}],
  "textures": [{"source": 0}],
  "images": [{"uri": "data:image/png;base64,)" +
                           Base64(image) + R"("}],
  "buffers": [{"byteLength": 60, "uri": "data:application/octet-stream;base64,)" +
                           Base64(bytes) + R"("}],
  "bufferViews": [{"buffer": 0, "byteOffset": 0, "byteLength": 36}, {"buffer": 0, "byteOffset": 36, "byteLength": 24}],
  "accessors": [
    {"bufferView": 0, "componentType": 5126, "count": 3, "type": "VEC3", "min": [0, 0, 0], "max": [1, 1, 0]},
    {"bufferView": 1, "componentType": 5126, "count": 3, "type": "VEC2"}
  ]
})";
  WriteText(file, json);
}

}  // namespace engine::test
