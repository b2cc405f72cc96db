# Fails when a listed test's name carries its parameter's value or a bare case
# number: every case table names its cases. Run with -DCTEST=... -DBUILD_DIR=...
execute_process(COMMAND ${CTEST} --test-dir ${BUILD_DIR} -N
                OUTPUT_VARIABLE listing RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "ctest -N failed with ${status}")
endif()
string(REGEX MATCHALL "Test +#[0-9]+: [^\n]*" tests "${listing}")
set(unnamed "")
foreach(test IN LISTS tests)
  if(test MATCHES "GetParam|#.*<|/[0-9]+$")
    string(APPEND unnamed "\n  ${test}")
  endif()
endforeach()
if(unnamed)
  message(FATAL_ERROR "tests named after their values rather than their cases:${unnamed}")
endif()
message(STATUS "every test is named by its case")
