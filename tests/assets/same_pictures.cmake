# Draws the pictures again under another font configuration (FONTCONFIG in
# the environment of this script) and compares them byte for byte with the
# pictures the build carries.
file(REMOVE_RECURSE "${OUT}")
set(ENV{FONTCONFIG_FILE} "${FONTCONFIG}")
set(ENV{QT_QPA_PLATFORM} offscreen)
set(ENV{ASAN_OPTIONS} detect_leaks=0)
execute_process(COMMAND "${GENERATOR}" "${OUT}" RESULT_VARIABLE result ERROR_VARIABLE errors)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "the generator failed under ${FONTCONFIG}:\n${errors}")
endif()
# Every language's information picture, info-<language>.bmp, with them.
file(GLOB languages_pictures RELATIVE "${BUILT}" "${BUILT}/info-*.bmp")
foreach(picture chart.bmp info.bmp ${languages_pictures} icon.png icon.ico)
  file(SHA256 "${OUT}/${picture}" again)
  file(SHA256 "${BUILT}/${picture}" built)
  if(NOT again STREQUAL built)
    message(FATAL_ERROR "${picture} differs under ${FONTCONFIG}")
  endif()
  message(STATUS "${picture}: same bytes (${built})")
endforeach()
