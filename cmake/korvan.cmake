# korvan_tests(NAME SOURCES... LIBS libs... [ONE_PROCESS]): one GoogleTest
# executable, its tests registered with ctest and run from the build directory.
# A test suite whose name ends in "Child" is a child process that another test
# starts, so ctest leaves it out. ONE_PROCESS also runs all the tests in one
# process, twice over in an order shuffled afresh each run (the seed is
# printed), so that no test depends on what another left behind.
function(korvan_tests name)
  cmake_parse_arguments(T "ONE_PROCESS" "" "LIBS" ${ARGN})
  add_executable(${name} ${T_UNPARSED_ARGUMENTS})
  target_link_libraries(${name} PRIVATE ${T_LIBS} GTest::gtest GTest::gtest_main)
  gtest_discover_tests(${name} WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR} TEST_FILTER "-*Child.*"
                       DISCOVERY_TIMEOUT 60 PROPERTIES TIMEOUT 120)
  if(T_ONE_PROCESS)
    add_test(NAME ${name}_shuffled COMMAND ${name} --gtest_filter=-*Child.* --gtest_shuffle --gtest_repeat=2
             WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR})
    set_tests_properties(${name}_shuffled PROPERTIES TIMEOUT 120)
  endif()
endfunction()

# korvan_program(NAME LIB): a program is a thin main over its library; the
# suite lays it out under its lower-case name.
function(korvan_program name main lib)
  add_executable(${name} ${main})
  target_link_libraries(${name} PRIVATE ${lib})
  set_property(GLOBAL APPEND PROPERTY KORVAN_PROGRAMS ${name})
endfunction()
