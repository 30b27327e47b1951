# Loading: the game scene loaded from the loading scene, as the game does it once at start-up.
pixelway_bench(load_bench SOURCES ${CMAKE_CURRENT_LIST_DIR}/load/SceneLoadBench.cpp DEPS game)
