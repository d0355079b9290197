# The browser build (emscripten). Debian's header-only libraries come through a folder that links only
# their own directories: the whole system include folder would pull in the desktop C library.
set(ORBIT_WEB_INCLUDE "${CMAKE_BINARY_DIR}/web-include")
file(MAKE_DIRECTORY "${ORBIT_WEB_INCLUDE}")
foreach(lib nlohmann stb)
  if(NOT EXISTS "/usr/include/${lib}")
    message(FATAL_ERROR "The web build needs /usr/include/${lib} (Debian's nlohmann-json3-dev and libstb-dev)")
  endif()
  file(CREATE_LINK "/usr/include/${lib}" "${ORBIT_WEB_INCLUDE}/${lib}" SYMBOLIC)
endforeach()
add_library(nlohmann_json::nlohmann_json INTERFACE IMPORTED)
target_include_directories(nlohmann_json::nlohmann_json SYSTEM INTERFACE "${ORBIT_WEB_INCLUDE}")
target_include_directories(orbit_stb SYSTEM INTERFACE "${ORBIT_WEB_INCLUDE}")

# Exceptions are off by default there; the game uses them (bad records, unreadable files). The
# engines' own exception instructions: JavaScript-emulated ones wrap nearly every call in a call out
# to JavaScript, which makes the module larger and every call slower.
add_compile_options(-fwasm-exceptions)
add_link_options(-fwasm-exceptions)
# Optimised across files at the link: code the game never reaches goes, small functions inline.
add_compile_options(-flto)
add_link_options(-flto)
# Its JavaScript optimiser runs on node with Debian's node modules.
set(CMAKE_CXX_LINKER_LAUNCHER "${CMAKE_COMMAND};-E;env;NODE_PATH=/usr/share/nodejs")
# Its library has only the experimental coroutine header (engine/Coroutine.h picks it), which clang 14 marks as deprecated.
add_compile_options(-Wno-deprecated-experimental-coroutine)
