# The game: the campaign played by the bot from the loading scene, headless, level by level.
pixelway_bench(game_bench
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/game/GameBench.cpp
  DEPS pixelway_app pixelway_allocations)
