# cmake -DSOURCE_DIR=<repo> -P CheckLayers.cmake
# Fails when a folder includes a header of a folder above it: the layers depend one way.
set(layers engine common data services shell game progression sim)
set(failures "")

# Notes every include of one of the folders in forbidden by a file below folder.
function(check folder forbidden)
  list(JOIN forbidden "|" alternatives)
  file(GLOB_RECURSE files ${SOURCE_DIR}/${folder}/*.h ${SOURCE_DIR}/${folder}/*.cpp)
  foreach(file IN LISTS files)
    file(STRINGS ${file} lines REGEX "^#include \"(${alternatives})/")
    file(RELATIVE_PATH shown ${SOURCE_DIR} ${file})
    foreach(line IN LISTS lines)
      list(APPEND failures "${shown}: ${line}")
    endforeach()
  endforeach()
  set(failures ${failures} PARENT_SCOPE)
endfunction()

# Each layer sees the ones below it; none sees the backends or the executables.
set(above ${layers})
foreach(folder IN LISTS layers)
  list(REMOVE_AT above 0)
  check(${folder} "${above};platform;app")
endforeach()
# The backends see the engine only.
set(game ${layers})
list(REMOVE_ITEM game engine)
check(platform "${game};app")

if(failures)
  list(JOIN failures "\n" text)
  message(FATAL_ERROR "Includes against the layering:\n${text}")
endif()
