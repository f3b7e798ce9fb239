# The driver, one test program a folder of tests/, one test a playthrough, and the benchmark. Tests see their own
# folders as well as what they test. The engine's tests see the engine alone and link nothing else.

include(GoogleTest)

tuvo_library(driver FOLDERS tests/driver SEES ${desktop_parts} LINKS desktop PRECOMPILED_BY framework)
target_include_directories(driver PRIVATE tests)
tuvo_library(support FOLDERS tests/support SEES ${desktop_parts} LINKS driver GTest::gmock
             PRECOMPILE <framework/Prelude.h> <gmock/gmock.h>)
target_include_directories(support PRIVATE tests)

set(whole_game driver ${whole_game})
tuvo_program(tuvo-drive SOURCES tests/driver/main.cpp WHOLE ${whole_game})
tuvo_sees(tuvo-drive ${desktop_parts})
target_include_directories(tuvo-drive PRIVATE tests)

tuvo_sources(tests tests)
list(FILTER tests INCLUDE REGEX "Test\\.cpp$")
list(TRANSFORM tests REPLACE "^${CMAKE_SOURCE_DIR}/tests/([^/]+)/.*" "\\1" OUTPUT_VARIABLE folders)
list(REMOVE_DUPLICATES folders)
foreach(folder ${folders})
  set(sources ${tests})
  list(FILTER sources INCLUDE REGEX "^${CMAKE_SOURCE_DIR}/tests/${folder}/")
  if(folder STREQUAL engine)
    tuvo_program(test-${folder} SOURCES ${sources} WHOLE engine PARTS GTest::gmock_main)
    tuvo_sees(test-${folder} engine)
    target_precompile_headers(test-${folder} PRIVATE <engine/Engine.h> <gmock/gmock.h>)
  else()
    tuvo_program(test-${folder} SOURCES ${sources} WHOLE ${whole_game} PARTS support GTest::gmock_main)
    tuvo_sees(test-${folder} ${desktop_parts})
    target_precompile_headers(test-${folder} REUSE_FROM support)
  endif()
  target_include_directories(test-${folder} PRIVATE tests)
  # The game keeps process-wide managers, so each test runs in a process of its own.
  gtest_discover_tests(test-${folder} TEST_PREFIX ${folder}. DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60
                       PROPERTIES TIMEOUT 600)
endforeach()

file(GLOB playthroughs CONFIGURE_DEPENDS tests/playthroughs/*.play)
foreach(script ${playthroughs})
  get_filename_component(name ${script} NAME_WE)
  add_test(NAME play.${name} COMMAND tuvo-drive ${script})
  set_tests_properties(play.${name} PROPERTIES TIMEOUT 900)
endforeach()

tuvo_sources(benchmarks bench)
tuvo_program(tuvo-bench SOURCES ${benchmarks} WHOLE ${whole_game})
tuvo_sees(tuvo-bench ${desktop_parts})
target_include_directories(tuvo-bench PRIVATE tests)

# Arguments that the benchmark cannot take end it with a line that says which: a word for the figures that names none,
# an option, or a number that is none.
add_test(NAME bench.no-such-figure COMMAND tuvo-bench no-such-figure)
add_test(NAME bench.no-such-option COMMAND tuvo-bench --fast)
add_test(NAME bench.server-not-a-number COMMAND tuvo-bench server 30s)
set_tests_properties(bench.no-such-figure PROPERTIES PASS_REGULAR_EXPRESSION "tuvo-bench: no figure's name holds no-such-figure")
set_tests_properties(bench.no-such-option PROPERTIES PASS_REGULAR_EXPRESSION "tuvo-bench: there is no option --fast")
set_tests_properties(bench.server-not-a-number PROPERTIES PASS_REGULAR_EXPRESSION
                     "tuvo-bench: SECONDS must be a whole number above 0, not 30s")
