# Fails when a test of the build in DIR has a name that is more than letters,
# digits and ._/- (such as the printed bytes of a parameter), since such a
# name changes from build to build and breaks `ctest -R` and --rerun-failed.
# Usage: cmake -DCTEST=<ctest> -DDIR=<build dir> -P test_names.cmake
execute_process(COMMAND ${CTEST} -N --test-dir ${DIR}
                OUTPUT_VARIABLE listing RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "ctest -N failed in ${DIR}")
endif()
string(REGEX MATCHALL "Test +#[0-9]+: [^\n]*" lines "${listing}")
set(parameterized 0)
set(unreadable "")
foreach(line IN LISTS lines)
  string(REGEX REPLACE "^Test +#[0-9]+: " "" name "${line}")
  if(NOT name MATCHES "^[A-Za-z0-9_./-]+$")
    list(APPEND unreadable "${name}")
  elseif(name MATCHES "/")
    math(EXPR parameterized "${parameterized} + 1")
  endif()
endforeach()
if(unreadable)
  list(JOIN unreadable "\n  " shown)
  message(FATAL_ERROR "Test names that are not plain words:\n  ${shown}")
endif()
if(parameterized EQUAL 0)
  message(FATAL_ERROR "No parameterized GoogleTest case among the tests of ${DIR}")
endif()
list(LENGTH lines count)
message(STATUS "${count} test names, ${parameterized} of them parameterized cases, all plain")
