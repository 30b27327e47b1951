#pragma once
// RenderStats: what one frame cost the GL back end, for benchmarks and tests.

namespace engine {

struct RenderStats {
  int drawCalls = 0;      // glDraw* calls, the debug overlay included
  int meshInstances = 0;  // mesh renderers drawn
  int meshBatches = 0;    // instanced draws of meshes (one per mesh, texture and blend kind)
  int uiQuads = 0;        // image and glyph quads
  int uiBatches = 0;
};

}  // namespace engine
