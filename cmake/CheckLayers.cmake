# cmake -DSOURCE_DIR=<repo> -P CheckLayers.cmake
cmake_policy(SET CMP0007 NEW)
# Fails when a file includes a header of a folder above its own: the layers depend one way. Every
# include form counts (quotes or angle brackets, spaces after the '#' or before the name).
set(layers engine common data services content ui game progression shell autoplay session)
set(failures "")

# Notes every include of one of the folders in forbidden by a file below folder.
function(check folder forbidden)
  list(REMOVE_ITEM forbidden "")
  list(JOIN forbidden "|" alternatives)
  file(GLOB_RECURSE files ${SOURCE_DIR}/${folder}/*.h ${SOURCE_DIR}/${folder}/*.cpp)
  foreach(file IN LISTS files)
    file(STRINGS ${file} lines REGEX "^[ \t]*#[ \t]*include[ \t]*[\"<](${alternatives})/")
    file(RELATIVE_PATH shown ${SOURCE_DIR} ${file})
    foreach(line IN LISTS lines)
      list(APPEND failures "${shown}: ${line}")
    endforeach()
  endforeach()
  set(failures ${failures} PARENT_SCOPE)
endfunction()

# Each layer sees the ones below it; none sees the backends or the executables. A layer's tests
# (tests/<layer>/) see what the layer sees, the layer itself, and the headless backend they run on.
set(above ${layers})
foreach(folder IN LISTS layers)
  list(REMOVE_AT above 0)
  check(${folder} "${above};platform;app")
  list(TRANSFORM above PREPEND "tests/" OUTPUT_VARIABLE above_tests)
  check(tests/${folder} "${above};${above_tests};platform/sdl;platform/web;app")
endforeach()
# The whole game's tests play it through the session, on the headless backend.
check(tests/integration "platform/sdl;platform/web;app/web")
# The backends see the engine only, and their tests the backends and the engine.
set(game ${layers})
list(REMOVE_ITEM game engine)
check(platform "${game};app")
check(tests/platform "${game};app")
# Benchmarks and fuzz targets sit on the game's layers; they never see the executables' own files
# but the options and the assets folder, nor the browser.
check(bench "app/web;app/main;app/WindowFrontend;platform/web")
check(fuzz "ui;game;progression;shell;autoplay;session;platform;app")
# The game layers run in a browser: nothing below the executables sees the desktop's window.
check(app/web "platform/sdl;platform/headless")

if(failures)
  list(JOIN failures "\n" text)
  message(FATAL_ERROR "Includes against the layering:\n${text}")
endif()
