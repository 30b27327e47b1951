pixelway_bench(physics_bench SOURCES ${CMAKE_CURRENT_LIST_DIR}/physics/PhysicsBench.cpp
  DEPS engine_physics ${BULLET_LIBRARIES})
target_include_directories(physics_bench PRIVATE ${BULLET_INCLUDE_DIRS})
