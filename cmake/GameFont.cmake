# The game's font: Debian's Noto Sans Bold (fonts-noto-core: Latin and Cyrillic in full) and Noto Sans CJK
# Bold (fonts-noto-cjk: Japanese, Korean and the rest of what the game shows), cut with fontTools to
# what the game needs, in two parts staged in the runtime assets folder: assets/Fonts/GameFont.otf (the
# base: Latin to Extended-A, what the English, French, German and Portuguese texts use and the language
# names), assets/Fonts/GameFontExtra.otf (the rest: Cyrillic, the other Latin blocks, the CJK scripts,
# ...; a browser fetches it after the start) with GameFontExtra.json (the code points only it draws),
# and the licences as assets/Fonts/LICENSE. Target: orbit_font.

# The first python3 that has fontTools (Debian's python3-fonttools; a python3 of its own on PATH may not).
function(orbit_has_fonttools result candidate)
  execute_process(COMMAND "${candidate}" -c "import fontTools.subset, fontTools.merge" RESULT_VARIABLE failed OUTPUT_QUIET ERROR_QUIET)
  if(failed)
    set(${result} FALSE PARENT_SCOPE)
  endif()
endfunction()
find_program(ORBIT_FONT_PYTHON NAMES python3 PATHS /usr/bin VALIDATOR orbit_has_fonttools NO_CMAKE_FIND_ROOT_PATH)
find_file(ORBIT_FONT_LATIN NotoSans-Bold.ttf PATHS /usr/share/fonts/truetype/noto NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH)
find_file(ORBIT_FONT_CJK NotoSansCJK-Bold.ttc PATHS /usr/share/fonts/opentype/noto NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH)
set(ORBIT_FONT_LICENCES /usr/share/doc/fonts-noto-core/copyright /usr/share/doc/fonts-noto-cjk/copyright)
if(NOT ORBIT_FONT_PYTHON OR NOT ORBIT_FONT_LATIN OR NOT ORBIT_FONT_CJK)
  message(FATAL_ERROR "The game's font needs the Debian packages fonts-noto-core, fonts-noto-cjk and python3-fonttools (./test and ./play install them)")
endif()

set(ORBIT_GAME_FONT "${ORBIT_ASSETS_OUTPUT_DIR}/Fonts/GameFont.otf")
set(ORBIT_GAME_FONT_EXTRA "${ORBIT_ASSETS_OUTPUT_DIR}/Fonts/GameFontExtra.otf")
set(ORBIT_GAME_FONT_EXTRA_LISTING "${ORBIT_ASSETS_OUTPUT_DIR}/Fonts/GameFontExtra.json")
set(ORBIT_GAME_FONT_LICENSE "${ORBIT_ASSETS_OUTPUT_DIR}/Fonts/LICENSE")
file(GLOB ORBIT_FONT_NAME_LISTS CONFIGURE_DEPENDS "${CMAKE_SOURCE_DIR}/assets/MockPlayerInfo/*.json")
set(ORBIT_FONT_TABLE "${CMAKE_SOURCE_DIR}/assets/Localization/Localization.csv")
# The table's columns whose texts the base draws (a first visit is in English).
set(ORBIT_FONT_BASE_LANGUAGES en fr ger por)
add_custom_command(
  OUTPUT "${ORBIT_GAME_FONT}" "${ORBIT_GAME_FONT_EXTRA}" "${ORBIT_GAME_FONT_EXTRA_LISTING}" "${ORBIT_GAME_FONT_LICENSE}"
  COMMAND ${ORBIT_CACHED_ASSETS} font "${ORBIT_GAME_FONT}" "${ORBIT_GAME_FONT_EXTRA}" "${ORBIT_GAME_FONT_EXTRA_LISTING}" "${ORBIT_GAME_FONT_LICENSE}"
          --inputs "${CMAKE_SOURCE_DIR}/scripts/subset-font.py" "${CMAKE_CURRENT_LIST_FILE}" "${ORBIT_FONT_TABLE}" ${ORBIT_FONT_NAME_LISTS} "${ORBIT_FONT_LATIN}" "${ORBIT_FONT_CJK}" ${ORBIT_FONT_LICENCES} --
          "${ORBIT_FONT_PYTHON}" "${CMAKE_SOURCE_DIR}/scripts/subset-font.py"
          --latin "${ORBIT_FONT_LATIN}" --cjk "${ORBIT_FONT_CJK}" --cjk-face 0
          --table "${ORBIT_FONT_TABLE}" --base-languages ${ORBIT_FONT_BASE_LANGUAGES} --names ${ORBIT_FONT_NAME_LISTS} --output "${ORBIT_GAME_FONT}"
          --extra-output "${ORBIT_GAME_FONT_EXTRA}" --extra-listing "${ORBIT_GAME_FONT_EXTRA_LISTING}"
          --licences ${ORBIT_FONT_LICENCES} --licence-output "${ORBIT_GAME_FONT_LICENSE}"
  DEPENDS "${CMAKE_SOURCE_DIR}/scripts/subset-font.py" "${ORBIT_FONT_TABLE}" ${ORBIT_FONT_NAME_LISTS}
          "${ORBIT_FONT_LATIN}" "${ORBIT_FONT_CJK}" ${ORBIT_FONT_LICENCES}
  COMMENT "Cutting the game font to the characters it shows, in two parts"
  VERBATIM)
orbit_generated_assets(orbit_font "${ORBIT_GAME_FONT}" "${ORBIT_GAME_FONT_EXTRA}" "${ORBIT_GAME_FONT_EXTRA_LISTING}" "${ORBIT_GAME_FONT_LICENSE}")
