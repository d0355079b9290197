# The runtime assets folder, ${ORBIT_ASSETS_OUTPUT_DIR} (assets/ in the build folder): a copy of the
# source assets/ plus everything made at build time. The target orbit_assets stages it, again whenever
# a source asset changes; executables and tests depend on it. A file removed from the source stays
# staged until the build folder is cleaned.
set(ORBIT_ASSETS_OUTPUT_DIR ${CMAKE_BINARY_DIR}/assets)
file(GLOB_RECURSE ORBIT_SOURCE_ASSETS CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/assets/*)
add_custom_command(OUTPUT ${CMAKE_BINARY_DIR}/assets.stamp
  COMMAND ${CMAKE_COMMAND} -E copy_directory ${CMAKE_SOURCE_DIR}/assets ${ORBIT_ASSETS_OUTPUT_DIR}
  COMMAND ${CMAKE_COMMAND} -E touch ${CMAKE_BINARY_DIR}/assets.stamp
  DEPENDS ${ORBIT_SOURCE_ASSETS}
  VERBATIM)
add_custom_target(orbit_assets ALL DEPENDS ${CMAKE_BINARY_DIR}/assets.stamp)

# What the generators made, shared by the builds of this checkout (scripts/cached-assets.sh): a build
# whose generator inputs match another's copies that one's outputs instead of making them again.
set(ORBIT_ASSET_CACHE "${CMAKE_SOURCE_DIR}/build/asset-cache" CACHE PATH "Where the generated assets are shared between builds")
set(ORBIT_CACHED_ASSETS bash "${CMAKE_SOURCE_DIR}/scripts/cached-assets.sh" "${ORBIT_ASSET_CACHE}")

# orbit_generated_assets(NAME OUTPUT...)
# Adds files made at build time to the staged folder: give the OUTPUT files of add_custom_command
# calls (under ${ORBIT_ASSETS_OUTPUT_DIR}, in the same CMakeLists.txt), e.g.
#   orbit_generated_assets(orbit_atlas ${ORBIT_ASSETS_OUTPUT_DIR}/Atlas/ui.png ${ORBIT_ASSETS_OUTPUT_DIR}/Atlas/ui.json)
function(orbit_generated_assets name)
  add_custom_target(${name} DEPENDS ${ARGN})
  add_dependencies(orbit_assets ${name})
endfunction()
