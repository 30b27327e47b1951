# The engine core: template copying, the frame loop's cost and its heap allocations.
pixelway_bench(core_engine_bench
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/core_engine/TemplateCopyBench.cpp
    ${CMAKE_CURRENT_LIST_DIR}/core_engine/FrameBench.cpp
    ${CMAKE_CURRENT_LIST_DIR}/core_engine/HierarchyBench.cpp
  DEPS engine_core pixelway_allocations)
