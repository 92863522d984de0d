# Writes the files a desktop and a manual reader take the program's words
# from, with every text taken from the catalogues (TEXTS_DIR/<language>.json):
#   KIND=desktop   OUTPUT, the desktop entry: DEFAULT_LANGUAGE's texts, and a
#                  Key[language]= line for each other language that has them;
#   KIND=metainfo  OUTPUT, the AppStream data: the same, as xml:lang elements
#                  (the @VARIABLES@ of the template from the command line);
#   KIND=man       OUTPUT (DEFAULT_LANGUAGE's page) and, beside it, a page
#                  <language>/<name> for each other language, where a text the
#                  catalogue lacks stands in DEFAULT_LANGUAGE.
# A template names a text as {{key}}.
foreach(required TEXTS_DIR TEMPLATE OUTPUT KIND DEFAULT_LANGUAGE)
  if(NOT DEFINED ${required})
    message(FATAL_ERROR "localized_files.cmake needs -D${required}=...")
  endif()
endforeach()

file(GLOB catalogues "${TEXTS_DIR}/*.json")
list(SORT catalogues)
set(languages "")
foreach(catalogue IN LISTS catalogues)
  get_filename_component(language "${catalogue}" NAME_WE)
  file(READ "${catalogue}" "json_${language}")
  if(NOT language STREQUAL DEFAULT_LANGUAGE)
    list(APPEND languages "${language}")
  endif()
endforeach()
if(NOT DEFINED "json_${DEFAULT_LANGUAGE}")
  message(FATAL_ERROR "no catalogue ${DEFAULT_LANGUAGE}.json in ${TEXTS_DIR}")
endif()

# `text` made safe for the file's format.
function(escape text out)
  if(KIND STREQUAL "metainfo")
    string(REPLACE "&" "&amp;" text "${text}")
    string(REPLACE "<" "&lt;" text "${text}")
    string(REPLACE ">" "&gt;" text "${text}")
  elseif(KIND STREQUAL "man")
    # A backslash and a minus as troff writes them; *words* in bold.
    string(REPLACE "\\" "\\e" text "${text}")
    string(REPLACE "-" "\\-" text "${text}")
    string(REGEX REPLACE "\\*([^*]+)\\*" "\\\\fB\\1\\\\fR" text "${text}")
    # A text at a line's start must not read as a request.
    string(REGEX REPLACE "^([.'])" "\\\\&\\1" text "${text}")
  endif()
  set(${out} "${text}" PARENT_SCOPE)
endfunction()

# `line` with each {{key}} replaced by the text of `language`; `ok` false
# where the catalogue lacks one, whose text then stands in `fallback`.
function(fill line language fallback out ok)
  set(all_found TRUE)
  string(REGEX MATCHALL "{{[A-Za-z0-9_.]+}}" placeholders "${line}")
  foreach(placeholder IN LISTS placeholders)
    string(REGEX REPLACE "^{{(.*)}}$" "\\1" key "${placeholder}")
    string(JSON text ERROR_VARIABLE missing GET "${json_${language}}" "${key}")
    if(missing)
      set(all_found FALSE)
      string(JSON text ERROR_VARIABLE missing GET "${json_${fallback}}" "${key}")
      if(missing)
        message(FATAL_ERROR "${fallback}.json lacks ${key}, which ${TEMPLATE} names")
      endif()
    endif()
    escape("${text}" text)
    string(REPLACE "${placeholder}" "${text}" line "${line}")
  endforeach()
  set(${out} "${line}" PARENT_SCOPE)
  set(${ok} ${all_found} PARENT_SCOPE)
endfunction()

file(READ "${TEMPLATE}" template)
if(KIND STREQUAL "metainfo")
  string(CONFIGURE "${template}" template @ONLY)
endif()
# Lines as a list: the template's own semicolons and brackets are kept out
# of CMake's list syntax while it is split.
string(REPLACE ";" "<gw-semicolon>" template "${template}")
string(REPLACE "[" "<gw-open>" template "${template}")
string(REPLACE "]" "<gw-close>" template "${template}")
string(REGEX REPLACE "\n$" "" template "${template}")
string(REPLACE "\n" ";" lines "${template}")

function(restore text out)
  string(REPLACE "<gw-semicolon>" ";" text "${text}")
  string(REPLACE "<gw-open>" "[" text "${text}")
  string(REPLACE "<gw-close>" "]" text "${text}")
  set(${out} "${text}" PARENT_SCOPE)
endfunction()

function(write path content)
  get_filename_component(folder "${path}" DIRECTORY)
  file(MAKE_DIRECTORY "${folder}")
  file(WRITE "${path}.tmp" "${content}")
  file(COPY_FILE "${path}.tmp" "${path}" ONLY_IF_DIFFERENT)
  file(REMOVE "${path}.tmp")
endfunction()

if(KIND STREQUAL "man")
  get_filename_component(folder "${OUTPUT}" DIRECTORY)
  get_filename_component(name "${OUTPUT}" NAME)
  foreach(language IN ITEMS ${DEFAULT_LANGUAGE} ${languages})
    set(page "")
    foreach(line IN LISTS lines)
      fill("${line}" ${language} ${DEFAULT_LANGUAGE} line ok)
      string(APPEND page "${line}\n")
    endforeach()
    restore("${page}" page)
    if(language STREQUAL DEFAULT_LANGUAGE)
      write("${OUTPUT}" "${page}")
    else()
      write("${folder}/${language}/${name}" "${page}")
    endif()
  endforeach()
  return()
endif()

set(content "")
foreach(line IN LISTS lines)
  fill("${line}" ${DEFAULT_LANGUAGE} ${DEFAULT_LANGUAGE} default ok)
  string(APPEND content "${default}\n")
  if(line MATCHES "{{")
    foreach(language IN LISTS languages)
      fill("${line}" ${language} ${DEFAULT_LANGUAGE} translated ok)
      if(ok AND NOT translated STREQUAL default)
        if(KIND STREQUAL "desktop")
          string(REGEX REPLACE "^([A-Za-z]+)=" "\\1<gw-open>${language}<gw-close>=" translated
                 "${translated}")
        else()
          string(REGEX REPLACE "^( *<[a-z]+)" "\\1 xml:lang=\"${language}\"" translated
                 "${translated}")
        endif()
        string(APPEND content "${translated}\n")
      endif()
    endforeach()
  endif()
endforeach()
restore("${content}" content)
write("${OUTPUT}" "${content}")
