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

# Sources are compiled in batches of a few files each, so that the headers they share (the engine,
# the JSON library, GoogleTest) are parsed and instantiated once per batch instead of once per file.
# This halves the build's CPU time. A file must still include what it uses: configure with
# -DORBIT_UNITY_BUILD=OFF to compile every file on its own.
option(ORBIT_UNITY_BUILD "Compile sources in batches" ON)
if(ORBIT_UNITY_BUILD)
  set(CMAKE_UNITY_BUILD ON)
  set(CMAKE_UNITY_BUILD_BATCH_SIZE 8)
  # GCC takes a batched .cpp for a header and flags the file's own anonymous-namespace types (in
  # coroutine frames, for one) as if they leaked from a header. Builds of single files still check it.
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    add_compile_options(-Wno-subobject-linkage)
  endif()
endif()
