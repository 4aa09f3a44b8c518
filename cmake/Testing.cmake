# Test helpers shared by every tests/ folder.
#
# Every test runs with its own HOME, XDG folders and "Windows folder", so no test
# reads or writes the settings of the user who runs it.
set(TEST_SANDBOX ${CMAKE_BINARY_DIR}/test-sandbox)
set(TEST_ENVIRONMENT
  "QT_QPA_PLATFORM=offscreen"
  "HOME=${TEST_SANDBOX}/home"
  "XDG_CONFIG_HOME=${TEST_SANDBOX}/config"
  "XDG_RUNTIME_DIR=${TEST_SANDBOX}/runtime"
  "KOLBIN_WINDOWS_DIR=${TEST_SANDBOX}/windows"
  "TEST_SOURCE_DIR=${CMAKE_SOURCE_DIR}"
  "TEST_BINARY_DIR=${CMAKE_BINARY_DIR}"
  ${SANITIZER_ENVIRONMENT})

# add_gtest(name SOURCES ... LIBS ...): a GoogleTest executable registered with CTest.
function(add_gtest name)
  cmake_parse_arguments(T "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${T_SOURCES})
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${TEST_OUTPUT_DIRECTORY})
  target_link_libraries(${name} PRIVATE ${T_LIBS} GTest::gtest GTest::gtest_main)
  add_test(NAME ${name} COMMAND ${name})
  set_tests_properties(${name} PROPERTIES TIMEOUT 120 ENVIRONMENT "${TEST_ENVIRONMENT}")
endfunction()

# add_qtest(name SOURCES ... LIBS ...): a Qt Test executable (offscreen) registered with CTest.
function(add_qtest name)
  cmake_parse_arguments(T "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${T_SOURCES})
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${TEST_OUTPUT_DIRECTORY})
  target_link_libraries(${name} PRIVATE ${T_LIBS} Qt6::Test Qt6::Widgets)
  add_test(NAME ${name} COMMAND ${name})
  set_tests_properties(${name} PROPERTIES TIMEOUT 120 ENVIRONMENT "${TEST_ENVIRONMENT}")
endfunction()
