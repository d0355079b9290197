# The game's art: texture atlases and application icons drawn by tools/art, rasterised with
# rsvg-convert, packed with Pillow and reduced with pngquant. They land in the staged runtime
# assets folder (Atlas/, Icons/) and are redrawn only when the art's sources change (once for all the
# builds of a checkout).
find_program(ORBIT_RSVG_CONVERT rsvg-convert)
# Pillow comes from Debian's python3-pil, which serves the system interpreter.
find_program(ORBIT_ART_PYTHON python3 HINTS /usr/bin NO_DEFAULT_PATH)
if(NOT ORBIT_ART_PYTHON)
  find_program(ORBIT_ART_PYTHON python3)
endif()

if(NOT ORBIT_RSVG_CONVERT OR NOT ORBIT_ART_PYTHON)
  message(WARNING "rsvg-convert or python3 missing: the atlases are not drawn (install librsvg2-bin python3-pil)")
  return()
endif()

set(ORBIT_ATLAS_DIR "${ORBIT_ASSETS_OUTPUT_DIR}/Atlas")
file(GLOB ORBIT_ART_SOURCES CONFIGURE_DEPENDS "${CMAKE_SOURCE_DIR}/tools/art/*.py")
set(ORBIT_ART_STAMP "${CMAKE_BINARY_DIR}/art.stamp")
add_custom_command(
  OUTPUT "${ORBIT_ART_STAMP}"
  COMMAND ${ORBIT_CACHED_ASSETS} art "${ORBIT_ATLAS_DIR}" "${ORBIT_ASSETS_OUTPUT_DIR}/Icons" --inputs ${ORBIT_ART_SOURCES} --
          "${ORBIT_ART_PYTHON}" "${CMAKE_SOURCE_DIR}/tools/art/build_atlas.py" "${ORBIT_ATLAS_DIR}"
          --icons "${ORBIT_ASSETS_OUTPUT_DIR}/Icons" --work "${CMAKE_BINARY_DIR}/art-work" --jobs 2
  COMMAND "${CMAKE_COMMAND}" -E touch "${ORBIT_ART_STAMP}"
  DEPENDS ${ORBIT_ART_SOURCES}
  COMMENT "Drawing the texture atlases"
  VERBATIM)
orbit_generated_assets(orbit_art "${ORBIT_ART_STAMP}")
