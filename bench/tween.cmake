pixelway_bench(tween_bench SOURCES ${CMAKE_CURRENT_LIST_DIR}/tween/TweenBench.cpp DEPS engine_tween)
