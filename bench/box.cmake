# The box on the car: a frame with up to 30 000 cubes in it, the heap per box cube, and the shipped
# game with a 30 000-cube box (bench/pixels/BoxBench.cpp).
pixelway_bench(box_bench
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/pixels/BoxBench.cpp
  DEPS pixelway_app pixelway_allocations)
