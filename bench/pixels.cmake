# Pixels: thinning (the literal passes against the grid), a whole bake of a 5 000-triangle model,
# and the per-frame cost and allocations of 2 000 live cubes.
pixelway_bench(pixels_bench
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/pixels/ThinningBench.cpp
    ${CMAKE_CURRENT_LIST_DIR}/pixels/BakeBench.cpp
    ${CMAKE_CURRENT_LIST_DIR}/pixels/CubesBench.cpp
  DEPS pixelway_app pixelway_allocations)
