# Skinned bodies in the GL renderer's window: run it on a display, or under tests/window/with-xvfb.
pixelway_bench(render_skinned_bench
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/render/SkinnedBench.cpp
  DEPS game engine_gl pixelway_allocations)
