# pixelway_library(<target> DIR <dir> [DEPS <targets...>] [INCLUDES <dirs...>])
# A library from every .cpp below <dir>; headers are included from the source root ("engine/...").
function(pixelway_library target)
  cmake_parse_arguments(ARG "" "DIR" "DEPS;INCLUDES" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS "${ARG_DIR}/*.cpp")
  if(sources)
    add_library(${target} STATIC ${sources})
    set(scope PUBLIC)
  else()
    add_library(${target} INTERFACE)
    set(scope INTERFACE)
  endif()
  target_include_directories(${target} ${scope} "${CMAKE_SOURCE_DIR}" ${ARG_INCLUDES})
  target_link_libraries(${target} ${scope} ${ARG_DEPS})
endfunction()

# pixelway_tests(<target> DIR <dir> [DEPS <targets...>] [LAUNCHER <command>] [TIMEOUT <s>])
# One test program from every .cpp below <dir>; each test case runs as its own CTest test, in its
# own process, so process-wide singletons start fresh for every case. A LAUNCHER runs the program
# (listing and every case), e.g. inside a virtual display. TIMEOUT (default 120 s) bounds each case.
# PIXELWAY_TEST_PROPERTIES, when set, adds test properties to every case. The cases are listed when
# CTest runs, so a new configuration (a time limit, the properties) holds without a rebuild.
function(pixelway_tests target)
  cmake_parse_arguments(ARG "" "DIR;LAUNCHER;TIMEOUT" "DEPS" ${ARGN})
  if(NOT ARG_TIMEOUT)
    set(ARG_TIMEOUT 120)
  endif()
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS "${ARG_DIR}/*.cpp")
  if(NOT sources)
    return()
  endif()
  add_executable(${target} ${sources})
  target_include_directories(${target} PRIVATE "${CMAKE_SOURCE_DIR}")
  target_link_libraries(${target} PRIVATE ${ARG_DEPS} GTest::gtest GTest::gmock GTest::gtest_main)
  target_compile_definitions(${target} PRIVATE
    PIXELWAY_CONTENT_DIR="${PIXELWAY_CONTENT_DIR}"
    PIXELWAY_TEST_DATA_DIR="${CMAKE_SOURCE_DIR}/tests/data")
  if(ARG_LAUNCHER)
    set_target_properties(${target} PROPERTIES CROSSCOMPILING_EMULATOR "${ARG_LAUNCHER}")
  endif()
  gtest_discover_tests(${target} DISCOVERY_TIMEOUT 60 DISCOVERY_MODE PRE_TEST PROPERTIES TIMEOUT ${ARG_TIMEOUT} ${PIXELWAY_TEST_PROPERTIES})
endfunction()

# pixelway_bench(<target> SOURCES <files...> [DEPS <targets...>])
# One Google Benchmark program; run it from the `bench` preset's build folder.
function(pixelway_bench target)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  add_executable(${target} ${ARG_SOURCES})
  target_include_directories(${target} PRIVATE "${CMAKE_SOURCE_DIR}")
  target_link_libraries(${target} PRIVATE ${ARG_DEPS} benchmark::benchmark benchmark::benchmark_main)
  target_compile_definitions(${target} PRIVATE PIXELWAY_CONTENT_DIR="${PIXELWAY_CONTENT_DIR}")
endfunction()
