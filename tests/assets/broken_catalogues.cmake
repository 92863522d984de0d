# Runs the catalogue compiler (GENERATOR, texts/catalogue_entries.cmake) on
# pairs of small catalogues in OUT, as the build runs it on texts/catalogues.
# Each broken pair must stop it with a message naming the file and the key
# and leave no entries file; a sound pair must give exactly the entries
# written out below.
# Usage: cmake -DGENERATOR=<catalogue_entries.cmake> -DOUT=<folder> -P broken_catalogues.cmake
cmake_minimum_required(VERSION 3.25)

set(failures "")
set(refused 0)

# Writes the pair (an empty text: no such file) and runs the compiler on it.
function(compile name de en)
  set(dir "${OUT}/${name}")
  file(REMOVE_RECURSE "${dir}")
  file(MAKE_DIRECTORY "${dir}/texts")
  if(NOT de STREQUAL "")
    file(WRITE "${dir}/texts/de.json" "${de}")
  endif()
  if(NOT en STREQUAL "")
    file(WRITE "${dir}/texts/en.json" "${en}")
  endif()
  execute_process(COMMAND "${CMAKE_COMMAND}" "-DTEXTS_DIR=${dir}/texts"
                          "-DOUTPUT=${dir}/catalogue_entries.inc" -P "${GENERATOR}"
                  RESULT_VARIABLE result ERROR_VARIABLE errors OUTPUT_QUIET)
  # CMake may break a message's lines; the words are what counts.
  string(REGEX REPLACE "[ \n]+" " " errors "${errors}")
  set(result "${result}" PARENT_SCOPE)
  set(errors "${errors}" PARENT_SCOPE)
  set(entries_file "${dir}/catalogue_entries.inc" PARENT_SCOPE)
endfunction()

# The pair must be refused, its message holding `expected` (after the folder).
function(expect_refused name de en expected)
  compile("${name}" "${de}" "${en}")
  math(EXPR count "${refused} + 1")
  set(refused ${count} PARENT_SCOPE)
  if(result EQUAL 0)
    set(failures "${failures}\n${name}: compiled, although broken" PARENT_SCOPE)
    return()
  endif()
  string(FIND "${errors}" "${OUT}/${name}/texts/${expected}" at)
  if(at LESS 0)
    set(failures "${failures}\n${name}: no message '${expected}' in:\n${errors}" PARENT_SCOPE)
  elseif(EXISTS "${entries_file}")
    set(failures "${failures}\n${name}: entries written although refused" PARENT_SCOPE)
  endif()
endfunction()

set(good [[{"a": "eins", "b": "%1 von %2"}]])

# Texts that are not strings.
expect_refused(boolean "${good}" [[{"a": true, "b": "%1 of %2"}]]
               "en.json: the text of a is a JSON boolean, not a string")
expect_refused(null [[{"a": null, "b": "%1 von %2"}]] "${good}"
               "de.json: the text of a is a JSON null, not a string")
expect_refused(number "${good}" [[{"a": 1, "b": "%1 of %2"}]]
               "en.json: the text of a is a JSON number, not a string")
expect_refused(object "${good}" [[{"a": {"c": "one"}, "b": "%1 of %2"}]]
               "en.json: the text of a is a JSON object, not a string")
expect_refused(array "${good}" [=[{"a": ["one"], "b": "%1 of %2"}]=]
               "en.json: the text of a is a JSON array, not a string")
# Control characters: NUL would cut the text, the others reach the screen.
expect_refused(nul "${good}" [[{"a": "one\u0000two", "b": "%1 of %2"}]]
               "en.json: the text of a holds a NUL (\\u0000)")
expect_refused(nul_after_backslash "${good}" [[{"a": "one\\\u0000", "b": "%1 of %2"}]]
               "en.json: the text of a holds a NUL (\\u0000)")
expect_refused(nul_in_key "${good}" [[{"a": "one", "b": "%1 of %2", "c\u0000d": "x"}]]
               "en.json: the key \"c\\u0000d\" holds a NUL (\\u0000)")
expect_refused(start_of_heading [[{"a": "eins\u0001", "b": "%1 von %2"}]] "${good}"
               "de.json: the text of a holds the control character U+0001")
expect_refused(carriage_return "${good}" [[{"a": "one\r\n", "b": "%1 of %2"}]]
               "en.json: the text of a holds the control character U+000D")
expect_refused(unit_separator "${good}" [[{"a": "one", "b": "%1 of %2\u001F"}]]
               "en.json: the text of b holds the control character U+001F")
expect_refused(delete "${good}" [[{"a": "one\u007f", "b": "%1 of %2"}]]
               "en.json: the text of a holds the control character U+007F")
# Keys that would break the C++ they are written into.
expect_refused(quote_in_key "${good}" [[{"a": "one", "b": "%1 of %2", "c\"d": "x"}]]
               "en.json: the key \"c\"d\" holds characters other than")
expect_refused(backslash_in_key "${good}" [[{"a": "one", "b": "%1 of %2", "c\\d": "x"}]]
               "en.json: the key \"c\\d\" holds characters other than")
expect_refused(semicolon_in_key [[{"a": "eins", "b": "%1 von %2", "c;d": "x"}]] "${good}"
               "de.json: the key \"c;d\" holds characters other than")
expect_refused(blank_in_key "${good}" [[{"a": "one", "b": "%1 of %2", "c d": "x"}]]
               "en.json: the key \"c d\" holds characters other than")
expect_refused(empty_key "${good}" [[{"a": "one", "b": "%1 of %2", "": "x"}]]
               "en.json: the key \"\" holds characters other than")
expect_refused(end_of_raw_string "${good}" [[{"a": "one)gw\"", "b": "%1 of %2"}]]
               "en.json: the text of a holds the sequence )gw\"")
# A key twice, which the JSON reader alone would hide.
expect_refused(key_twice [[{"a": "eins", "b": "%1 von %2", "a": "zwei"}]] "${good}"
               "de.json: the key a stands twice")
expect_refused(key_twice_escaped "${good}" [[{"a": "one", "b": "%1 of %2", "\u0061": "x"}]]
               "en.json: the key \"\\u0061\" is written with an escape")
# The catalogue as a whole.
expect_refused(empty "${good}" [[{}]] "en.json: holds no texts")
expect_refused(not_json "${good}" [[{"a": "one", "b": "%1 of %2"]] "en.json: not readable as JSON")
expect_refused(not_an_object "${good}" [=[["one", "%1 of %2"]]=]
               "en.json: holds a JSON array, not an object")
expect_refused(no_german "" "${good}" "de.json is missing")
# Keys and placeholders against the German catalogue.
expect_refused(key_missing "${good}" [[{"b": "%1 of %2"}]]
               "en.json: lacks the key a that de.json has")
expect_refused(key_more "${good}" [[{"a": "one", "b": "%1 of %2", "c": "x"}]]
               "en.json: the key c is not in de.json")
expect_refused(placeholder_changed "${good}" [[{"a": "one", "b": "%1 of %3"}]]
               "en.json: the text of b holds %1 %3 where the one in de.json holds %1 %2")
expect_refused(placeholder_dropped "${good}" [[{"a": "one", "b": "all of them"}]]
               "en.json: the text of b holds no placeholder where the one in de.json holds %1 %2")
expect_refused(placeholder_added "${good}" [[{"a": "one %1", "b": "%1 of %2"}]]
               "en.json: the text of a holds %1 where the one in de.json holds no placeholder")

# A sound pair: the characters a text may hold, a literal backslash before
# u0000, semicolons and brackets, placeholders in another order and twice;
# entries by language, and within one by key.
compile(sound
  [=[{"b": "%2 vor %1; [x]", "a": "Zeile 1\nZeile 2\tTab, 100% \\u0000 ä"}]=]
  [=[{"a": "line 1\nline 2\ttab, 100% \\u0000 ä", "b": "%1 after %2, %1 again"}]=])
set(expected_entries "// Made from texts/catalogues/*.json; do not edit.
{\"de\", \"a\", R\"gw(Zeile 1
Zeile 2\tTab, 100% \\u0000 ä)gw\"},
{\"de\", \"b\", R\"gw(%2 vor %1; [x])gw\"},
{\"en\", \"a\", R\"gw(line 1
line 2\ttab, 100% \\u0000 ä)gw\"},
{\"en\", \"b\", R\"gw(%1 after %2, %1 again)gw\"},
")
if(NOT result EQUAL 0)
  string(APPEND failures "\nsound: refused:\n${errors}")
elseif(NOT EXISTS "${entries_file}")
  string(APPEND failures "\nsound: no entries written")
else()
  file(READ "${entries_file}" entries)
  if(NOT entries STREQUAL expected_entries)
    string(APPEND failures "\nsound: the entries differ:\n${entries}\nexpected:\n${expected_entries}")
  endif()
endif()

if(refused LESS 25)
  string(APPEND failures "\nonly ${refused} broken pairs were tried")
endif()
if(failures)
  message(FATAL_ERROR "The catalogue compiler:${failures}")
endif()
message(STATUS "${refused} broken pairs refused, each naming file and key; the sound pair compiled")
