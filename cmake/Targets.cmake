# Sources are found by folder, so adding a file edits no list.

function(tuvo_sources out)
  list(TRANSFORM ARGN APPEND "/*.cpp" OUTPUT_VARIABLE patterns)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${patterns})
  set(${out} ${sources} PARENT_SCOPE)
endfunction()

# Everything in FOLDERS bar programs' main files and tests.
function(tuvo_library name)
  cmake_parse_arguments(ARG "" PRECOMPILED_BY "FOLDERS;PRECOMPILE" ${ARGN})
  tuvo_sources(sources ${ARG_FOLDERS})
  list(FILTER sources EXCLUDE REGEX "/main\\.cpp$|/tests/.*Test\\.cpp$")
  add_library(${name} STATIC ${sources})
  target_link_libraries(${name} PUBLIC libraries)
  if(ARG_PRECOMPILED_BY)
    target_precompile_headers(${name} REUSE_FROM ${ARG_PRECOMPILED_BY})
  else()
    target_precompile_headers(${name} PRIVATE ${ARG_PRECOMPILE})
  endif()
endfunction()

# Behaviours register themselves from their own files, so WHOLE libraries keep objects that nothing refers to.
function(tuvo_program name)
  cmake_parse_arguments(ARG "" "" "SOURCES;WHOLE;PARTS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE -Wl,--whole-archive ${ARG_WHOLE} -Wl,--no-whole-archive ${ARG_PARTS})
endfunction()
