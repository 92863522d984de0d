# Runs the picture generator where fontconfig knows no fonts at all: it must
# stop with a message naming the missing face and the package to install,
# and leave no picture behind.
file(REMOVE_RECURSE "${OUT}")
file(MAKE_DIRECTORY "${OUT}/fontconfig-cache")
file(WRITE "${OUT}/fonts.conf"
  "<?xml version=\"1.0\"?>\n<!DOCTYPE fontconfig SYSTEM \"fonts.dtd\">\n"
  "<fontconfig><dir>${OUT}/no-fonts-here</dir><cachedir>${OUT}/fontconfig-cache</cachedir></fontconfig>\n")
set(ENV{FONTCONFIG_FILE} "${OUT}/fonts.conf")
set(ENV{QT_QPA_PLATFORM} offscreen)
set(ENV{ASAN_OPTIONS} detect_leaks=0)
execute_process(COMMAND "${GENERATOR}" "${OUT}/pictures"
  RESULT_VARIABLE result ERROR_VARIABLE errors OUTPUT_QUIET)
if(result EQUAL 0)
  message(FATAL_ERROR "the generator succeeded without fonts")
endif()
if(NOT errors MATCHES "font \"Liberation Sans\" not found.*fonts-liberation")
  message(FATAL_ERROR "no clear message about the missing font:\n${errors}")
endif()
foreach(picture chart.bmp info.bmp icon.png icon.ico)
  if(EXISTS "${OUT}/pictures/${picture}")
    message(FATAL_ERROR "${picture} was written although the fonts are missing")
  endif()
endforeach()
