# Assembles the browser build's folder (cmake -P): packs the staged assets into game.data (+ its loader
# game.data.js), adds the page, the game's own pages, the web app manifest with the icons, and the
# service worker whose cache is named after a hash of every other file. Files are rewritten only when they change.
# In: SITE (the folder, holding game.js and game.wasm), PAGE (the page sources), ASSETS (the staged
# assets), PYTHON, PACKAGER (emscripten's file_packager.py), RSVG (rsvg-convert, for the fallback icon),
# GZIP and BROTLI (for the precompressed copies).

function(write_if_changed path content)
  if(EXISTS "${path}")
    file(READ "${path}" old)
    if(old STREQUAL content)
      return()
    endif()
  endif()
  file(WRITE "${path}" "${content}")
endfunction()

set(work "${SITE}-work")
file(MAKE_DIRECTORY "${work}" "${SITE}/icons")

# The assets, as the game reads them under /assets, in three packages: game.data with what the lobby
# shows, loaded before the game starts, and game-later.data (listed in game-later.json) with the rest,
# which the page fetches once the lobby is up: the art pages only a match shows (Atlas/Match*), the
# sounds (none plays before the first tap; the lobby's music starts once it is in), and the notes;
# game-font.data (listed in game-font.json) holds the font's extra part, fetched with the rest, or at the
# start when the game's language needs it for the lobby. Sources of generated art, the icons and the
# pages are files of the site instead.
file(GLOB_RECURSE staged RELATIVE "${ASSETS}" "${ASSETS}/*")
list(SORT staged)
set(first "")
set(later "")
set(font "")
foreach(file IN LISTS staged)
  if(file MATCHES "\\.svg$" OR file MATCHES "^(Icons|Pages)/")
    continue()
  elseif(file STREQUAL "Fonts/GameFontExtra.otf")
    list(APPEND font --preload "${ASSETS}/${file}@/assets/${file}")
  elseif(file MATCHES "^(Atlas/Match|Audio/)" OR file MATCHES "\\.md$" OR file STREQUAL "Fonts/LICENSE")
    list(APPEND later --preload "${ASSETS}/${file}@/assets/${file}")
  else()
    list(APPEND first --preload "${ASSETS}/${file}@/assets/${file}")
  endif()
endforeach()
foreach(package game game-later game-font)
  if(package STREQUAL "game")
    set(files ${first})
  elseif(package STREQUAL "game-later")
    set(files ${later} --separate-metadata)
  else()
    set(files ${font} --separate-metadata)
  endif()
  execute_process(
    COMMAND "${PYTHON}" "${PACKAGER}" "${work}/${package}.data" ${files} --js-output=${work}/${package}.data.js
    WORKING_DIRECTORY "${work}" RESULT_VARIABLE failed OUTPUT_QUIET)
  if(failed)
    message(FATAL_ERROR "Packing the assets for the browser failed (${package}.data)")
  endif()
endforeach()
# The later packages' loader is the page's own (runtime.js); it reads the packager's listing.
foreach(package game-later game-font)
  execute_process(COMMAND ${CMAKE_COMMAND} -E copy_if_different "${work}/${package}.data.js.metadata" "${work}/${package}.json")
endforeach()
foreach(file game.data game.data.js game-later.data game-later.json game-font.data game-font.json)
  execute_process(COMMAND ${CMAKE_COMMAND} -E copy_if_different "${work}/${file}" "${SITE}/${file}")
endforeach()

# The game's own pages (about the game, privacy), which its links open beside it in the site's folder.
file(GLOB pages RELATIVE "${ASSETS}/Pages" "${ASSETS}/Pages/*")
foreach(file IN LISTS pages)
  execute_process(COMMAND ${CMAKE_COMMAND} -E copy_if_different "${ASSETS}/Pages/${file}" "${SITE}/${file}")
endforeach()

# Icons: the art's when there are any (assets/Icons/*.png, sized by their names or their headers), else
# one drawn from the page's own icon.svg.
file(GLOB icons "${ASSETS}/Icons/*.png")
if(NOT icons)
  foreach(size 192 512)
    set(out "${work}/icon-${size}.png")
    if(NOT EXISTS "${out}" OR "${PAGE}/icon.svg" IS_NEWER_THAN "${out}")
      execute_process(COMMAND "${RSVG}" -w ${size} -h ${size} -o "${out}" "${PAGE}/icon.svg" RESULT_VARIABLE failed)
      if(failed)
        message(FATAL_ERROR "Drawing the page's icon failed (rsvg-convert, from librsvg2-bin)")
      endif()
    endif()
    list(APPEND icons "${out}")
  endforeach()
endif()
set(entries "")
set(largest 0)
set(pageIcon "")
foreach(icon IN LISTS icons)
  get_filename_component(name "${icon}" NAME)
  execute_process(COMMAND ${CMAKE_COMMAND} -E copy_if_different "${icon}" "${SITE}/icons/${name}")
  # A PNG's width and height are the big-endian words at bytes 16 and 20.
  file(READ "${icon}" header OFFSET 16 LIMIT 8 HEX)
  string(SUBSTRING "${header}" 0 8 w)
  string(SUBSTRING "${header}" 8 8 h)
  math(EXPR w "0x${w}")
  math(EXPR h "0x${h}")
  if(entries)
    string(APPEND entries ",")
  endif()
  string(APPEND entries "\n    {\"src\": \"icons/${name}\", \"sizes\": \"${w}x${h}\", \"type\": \"image/png\", \"purpose\": \"any\"}")
  if(w GREATER largest AND w LESS_EQUAL 256 OR NOT pageIcon)
    set(largest ${w})
    set(pageIcon "icons/${name}")
  endif()
endforeach()
file(READ "${PAGE}/manifest.webmanifest.in" manifest)
string(REPLACE "@ICONS@" "${entries}\n  " manifest "${manifest}")
write_if_changed("${SITE}/manifest.webmanifest" "${manifest}")
file(READ "${PAGE}/index.html" html)
string(REPLACE "@ICON@" "${pageIcon}" html "${html}")
write_if_changed("${SITE}/index.html" "${html}")

# The service worker: the build's files and a version that changes with any of them.
set(files index.html manifest.webmanifest game.js game.wasm game.data game.data.js game-later.data game-later.json game-font.data game-font.json)
list(APPEND files ${pages})
file(GLOB staged RELATIVE "${SITE}" "${SITE}/icons/*.png")
list(SORT staged)
list(APPEND files ${staged})
set(digest "")
set(list "")
foreach(file IN LISTS files)
  file(SHA256 "${SITE}/${file}" hash)
  string(APPEND digest "${file}:${hash}\n")
  string(APPEND list "'./${file}', ")
endforeach()
string(SHA256 version "${digest}")
string(SUBSTRING "${version}" 0 16 version)
file(READ "${PAGE}/sw.js.in" worker)
string(REPLACE "@VERSION@" "${version}" worker "${worker}")
string(REPLACE "@FILES@" "'./', ${list}" worker "${worker}")
write_if_changed("${SITE}/sw.js" "${worker}")
write_if_changed("${SITE}/version.txt" "${version}\n")

# Precompressed copies for a static host to send as they are (Content-Encoding gzip or br), remade when
# their file changes. Not for images, which are compressed already.
file(GLOB_RECURSE served RELATIVE "${SITE}" "${SITE}/*")
foreach(file IN LISTS served)
  if(file MATCHES "\\.(gz|br|png)$")
    continue()
  endif()
  if(NOT EXISTS "${SITE}/${file}.gz" OR "${SITE}/${file}" IS_NEWER_THAN "${SITE}/${file}.gz")
    execute_process(COMMAND "${GZIP}" -9 -n -k -f "${SITE}/${file}" RESULT_VARIABLE failed)
    if(failed)
      message(FATAL_ERROR "Compressing ${file} with gzip failed")
    endif()
    # gzip gives its output the file's own time: newer, so the file is not compressed again.
    file(TOUCH "${SITE}/${file}.gz")
  endif()
  if(NOT EXISTS "${SITE}/${file}.br" OR "${SITE}/${file}" IS_NEWER_THAN "${SITE}/${file}.br")
    execute_process(COMMAND "${BROTLI}" -q 11 -k -f "${SITE}/${file}" RESULT_VARIABLE failed)
    if(failed)
      message(FATAL_ERROR "Compressing ${file} with brotli failed (Debian package brotli)")
    endif()
    file(TOUCH "${SITE}/${file}.br")
  endif()
endforeach()
