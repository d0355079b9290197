# Build speed: a compiler cache and a faster linker when the machine has them; neither is required.

# ccache, unless the caller chose a launcher (or ORBIT_CCACHE=OFF).
option(ORBIT_CCACHE "Use ccache when it is installed" ON)
find_program(ORBIT_CCACHE_PROGRAM ccache)
if(ORBIT_CCACHE AND ORBIT_CCACHE_PROGRAM AND NOT CMAKE_CXX_COMPILER_LAUNCHER)
  set(CMAKE_CXX_COMPILER_LAUNCHER ${ORBIT_CCACHE_PROGRAM})
endif()

# lld links several times faster than the default linker; emscripten brings its own.
if(NOT EMSCRIPTEN)
  include(CheckLinkerFlag)
  check_linker_flag(CXX -fuse-ld=lld ORBIT_HAVE_LLD)
  if(ORBIT_HAVE_LLD)
    add_link_options(-fuse-ld=lld)
  endif()
endif()

# Sources are compiled in batches of up to eight files of one folder, so that the headers they share
# (the engine, the JSON library, GoogleTest) are parsed and instantiated once per batch instead of
# once per file; this halves the build's CPU time. Batches never mix folders, so a file added to one
# folder regroups only that folder's files. Within a batch, what a file's anonymous namespace holds
# is visible to the files after it: names there must not repeat within a folder. A file must still
# include what it uses: configure with -DORBIT_UNITY_BUILD=OFF to compile every file on its own.
option(ORBIT_UNITY_BUILD "Compile sources in batches" ON)
set(ORBIT_UNITY_BATCH 8)

# Puts the C++ sources of every target below dir into batches of one folder each.
function(orbit_unity_batches dir)
  get_property(targets DIRECTORY ${dir} PROPERTY BUILDSYSTEM_TARGETS)
  foreach(target IN LISTS targets)
    get_target_property(type ${target} TYPE)
    if(type STREQUAL "INTERFACE_LIBRARY" OR type STREQUAL "UTILITY")
      continue()
    endif()
    get_target_property(sources ${target} SOURCES)
    list(FILTER sources INCLUDE REGEX "\\.(cpp|cc|cxx)$")
    list(SORT sources)
    set(previous "")
    set(count 0)
    set(batch 0)
    foreach(source IN LISTS sources)
      get_filename_component(folder ${source} DIRECTORY)
      if(NOT folder STREQUAL previous OR count EQUAL ORBIT_UNITY_BATCH)
        math(EXPR batch "${batch} + 1")
        set(count 0)
        set(previous ${folder})
      endif()
      math(EXPR count "${count} + 1")
      set_property(SOURCE ${source} TARGET_DIRECTORY ${target} PROPERTY UNITY_GROUP "batch${batch}")
    endforeach()
    set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_MODE GROUP)
  endforeach()
  get_property(subdirs DIRECTORY ${dir} PROPERTY SUBDIRECTORIES)
  foreach(subdir IN LISTS subdirs)
    orbit_unity_batches(${subdir})
  endforeach()
endfunction()

if(ORBIT_UNITY_BUILD)
  # Once every target of the project is defined.
  cmake_language(DEFER DIRECTORY ${CMAKE_SOURCE_DIR} CALL orbit_unity_batches ${CMAKE_SOURCE_DIR})
  # GCC takes a batched .cpp for a header and flags the file's own anonymous-namespace types (in
  # coroutine frames, for one) as if they leaked from a header. Builds of single files still check it.
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    add_compile_options(-Wno-subobject-linkage)
  endif()
endif()
