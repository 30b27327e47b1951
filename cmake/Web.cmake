# The browser build's libraries: the targets the native build gets from find_package, made from the
# prefix scripts/setup-web builds (PIXELWAY_WEB_PREFIX), so the layers link the same names.
if(NOT PIXELWAY_WEB_PREFIX OR NOT EXISTS "${PIXELWAY_WEB_PREFIX}/.complete")
  message(FATAL_ERROR "PIXELWAY_WEB_PREFIX must name a library prefix built by scripts/setup-web "
                      "(got \"${PIXELWAY_WEB_PREFIX}\")")
endif()
set(web "${PIXELWAY_WEB_PREFIX}")

# C++ exceptions as WebAssembly's own, for our code and every library alike.
add_compile_options(-fwasm-exceptions -msimd128)
add_link_options(-fwasm-exceptions)
# emscripten 3.1.6's libc++ 13 lacks a few C++20 library parts the sources use: cmake/web has them.
include_directories(SYSTEM "${CMAKE_SOURCE_DIR}/cmake/web" "${web}/include")
add_compile_options("SHELL:-include ${CMAKE_SOURCE_DIR}/cmake/web/LibraryCompat.h" -fcoroutines-ts)
# SDL2's headers as -I: emcc's own SDL headers (an older interface) sit on its system path.
include_directories("${web}/include/SDL2")
link_directories("${web}/lib")

# web_library(<target> [LIBS <archives...>])
function(web_library target)
  cmake_parse_arguments(ARG "" "" "LIBS" ${ARGN})
  add_library(${target} INTERFACE IMPORTED GLOBAL)
  foreach(lib ${ARG_LIBS})
    target_link_libraries(${target} INTERFACE "${web}/lib/lib${lib}.a")
  endforeach()
endfunction()

web_library(glm::glm)
web_library(nlohmann_json::nlohmann_json)
web_library(CLI11::CLI11)
web_library(PkgConfig::STB LIBS stb)
web_library(SQLite::SQLite3 LIBS sqlite3)
web_library(pugixml::pugixml LIBS pugixml)
web_library(fmt::fmt LIBS fmt)
web_library(assimp::assimp LIBS assimp z)
web_library(PkgConfig::SDL2 LIBS SDL2)
web_library(OpenGL::GL)
set(BULLET_INCLUDE_DIRS "${web}/include/bullet")
set(BULLET_LIBRARIES "${web}/lib/libBulletSoftBody.a" "${web}/lib/libBulletDynamics.a"
    "${web}/lib/libBulletCollision.a" "${web}/lib/libLinearMath.a")
set(PIXELWAY_IMGUI_BACKENDS "${web}/share/imgui/backends")
set(PIXELWAY_IMGUI_INCLUDES "${web}/include/imgui" "${web}/include/imgui/backends")
# The overlay's GL back end speaks OpenGL ES 3 (WebGL 2).
set(PIXELWAY_IMGUI_DEFINITIONS IMGUI_IMPL_OPENGL_ES3)
