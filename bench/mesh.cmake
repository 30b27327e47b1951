# Meshes: cutting a mesh by a plane, and one deformation step of a dentable ground.
pixelway_bench(mesh_bench SOURCES ${CMAKE_CURRENT_LIST_DIR}/mesh/MeshBench.cpp DEPS game)
