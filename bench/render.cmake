# The GL renderer in a window: run it on a display, or under tests/window/with-xvfb.
pixelway_bench(render_bench
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/render/RenderBench.cpp
  DEPS engine_gl engine)
