// The locale the environment names (LC_ALL, LC_NUMERIC, ..., LANG), taken
// into the C library at a test's start as the program's application object
// takes it. Where that locale is not installed the C library stays in "C"
// without a word, and a test meant to run German would read and write
// numbers with the full stop; so the test fails instead.
#pragma once

#include <string>

namespace test_locale {

// Sets the environment's locale; an empty string when the C library has it,
// else a message naming the missing locale and how to make it.
std::string TakeEnvironmentLocale();

// For a test's main(): TakeEnvironmentLocale(), its message on standard
// error when it fails. Listing the tests (--gtest_list_tests, as the build
// does to find them) needs no locale and always passes.
bool EnvironmentLocaleReady(int argc, char** argv);

}  // namespace test_locale
