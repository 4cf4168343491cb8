# tarnvale_add_test(name SOURCES ... [LIBS ...] [SERIAL])
# SERIAL: the test starts or ends processes or opens windows; such tests share the
# Wine prefix's process list and run one at a time.
if(TARNVALE_TESTS)
  enable_testing()
  set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
  set(BUILD_GMOCK OFF CACHE BOOL "" FORCE)
  add_subdirectory(/usr/src/googletest ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL SYSTEM)
endif()

function(tarnvale_add_test name)
  if(NOT TARNVALE_TESTS)
    return()
  endif()
  cmake_parse_arguments(T "SERIAL" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${T_SOURCES})
  target_link_libraries(${name} PRIVATE ${T_LIBS} GTest::gtest_main)
  add_test(NAME ${name} COMMAND ${name})
  # A test that skipped any case (it says why) is reported as skipped, not as passed.
  set_tests_properties(${name} PROPERTIES TIMEOUT 300 SKIP_REGULAR_EXPRESSION "\\[  SKIPPED \\] [0-9]+ test")
  if(T_SERIAL)
    set_tests_properties(${name} PROPERTIES RESOURCE_LOCK wine_processes)
  endif()
endfunction()
