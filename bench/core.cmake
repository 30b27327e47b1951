# The core runtime: the update dispatcher's pass and the task engine's pass.
pixelway_bench(core_bench
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/core/UpdateManagerBench.cpp
    ${CMAKE_CURRENT_LIST_DIR}/core/CoroutineManagerBench.cpp
  DEPS game)
