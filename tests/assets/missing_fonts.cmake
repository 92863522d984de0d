# Runs the picture generator with a font folder that holds nothing: it must
# stop with a message naming the missing file and the package to install,
# and leave no picture behind.
file(REMOVE_RECURSE "${OUT}")
file(MAKE_DIRECTORY "${OUT}/no-fonts-here")
set(ENV{QT_QPA_PLATFORM} offscreen)
set(ENV{ASAN_OPTIONS} detect_leaks=0)
execute_process(COMMAND "${GENERATOR}" --font-dir "${OUT}/no-fonts-here" "${OUT}/pictures"
  RESULT_VARIABLE result ERROR_VARIABLE errors OUTPUT_QUIET)
if(result EQUAL 0)
  message(FATAL_ERROR "the generator succeeded without fonts")
endif()
if(NOT errors MATCHES "font file [^\n]*/no-fonts-here/LiberationSans-Regular.ttf not found[^\n]*fonts-liberation")
  message(FATAL_ERROR "no clear message about the missing font:\n${errors}")
endif()
foreach(picture chart.bmp info.bmp icon.png icon.ico)
  if(EXISTS "${OUT}/pictures/${picture}")
    message(FATAL_ERROR "${picture} was written although the fonts are missing")
  endif()
endforeach()
file(GLOB languages_pictures "${OUT}/pictures/info-*.bmp")
if(languages_pictures)
  message(FATAL_ERROR "${languages_pictures} written although the fonts are missing")
endif()
