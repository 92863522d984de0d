# Fails when FILE is larger than LIMIT bytes (or missing): the single file
# goes by e-mail, on a USB stick and into learning platforms with upload
# limits, so it keeps to a budget.
# Usage: cmake -DFILE=<file> -DLIMIT=<bytes> -P single_file_size.cmake
if(NOT EXISTS "${FILE}")
  message(FATAL_ERROR "${FILE} is missing")
endif()
file(SIZE "${FILE}" size)
if(NOT LIMIT MATCHES "^[0-9]+$" OR size GREATER LIMIT)
  message(FATAL_ERROR "${FILE} has ${size} bytes, more than its budget of ${LIMIT}")
endif()
message(STATUS "${FILE}: ${size} bytes, within ${LIMIT}")
