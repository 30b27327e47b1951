# Characters: navigation agents walking the characters demo, per agent per frame.
pixelway_bench(characters_bench
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/characters/NavAgentsBench.cpp
  DEPS game)
