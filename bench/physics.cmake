pixelway_bench(physics_bench
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/physics/PeakBench.cpp
    ${CMAKE_CURRENT_LIST_DIR}/physics/PhysicsBench.cpp
    ${CMAKE_CURRENT_LIST_DIR}/physics/ScaleBench.cpp
    ${CMAKE_CURRENT_LIST_DIR}/core_engine/AllocationCounter.cpp
  DEPS engine_physics ${BULLET_LIBRARIES})
target_include_directories(physics_bench PRIVATE ${BULLET_INCLUDE_DIRS})
