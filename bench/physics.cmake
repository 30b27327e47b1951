pixelway_bench(physics_bench
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/physics/FloorBench.cpp
    ${CMAKE_CURRENT_LIST_DIR}/physics/PeakBench.cpp
    ${CMAKE_CURRENT_LIST_DIR}/physics/PhysicsBench.cpp
    ${CMAKE_CURRENT_LIST_DIR}/physics/ScaleBench.cpp
  DEPS engine_physics ${BULLET_LIBRARIES} pixelway_allocations)
target_include_directories(physics_bench PRIVATE ${BULLET_INCLUDE_DIRS})
