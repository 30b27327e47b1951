# Resources and pools: taking and returning pooled objects, with their heap allocations.
pixelway_bench(resources_bench
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/resources/ObjectPoolBench.cpp
  DEPS game pixelway_allocations)
