# The run: a frame with 200 live bullets against 50 targets, and with 2 000 live cubes.
pixelway_bench(gameplay_bench
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/gameplay/RunBench.cpp
  DEPS game pixelway_allocations)
