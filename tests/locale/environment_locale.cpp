/*
 * Puts the C library into the environment's locale, or explains why it cannot. A single setlocale
 * call decides; only when it fails are the variables probed one by one for a name to blame and a
 * localedef command to suggest. The caller gets false and can stop before any test runs.
 */
#include "environment_locale.h"

#include <algorithm>
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include <locale.h>

namespace test_locale {
namespace {

bool Loads(const char* name) {
  // A separate locale object, so probing leaves the process's own locale as it was.
  const locale_t loaded = newlocale(LC_ALL_MASK, name, static_cast<locale_t>(nullptr));
  if (loaded == static_cast<locale_t>(nullptr)) return false;
  freelocale(loaded);
  return true;
}

// localedef's arguments for a name such as de_DE.UTF-8 or de_DE.UTF-8@euro:
// the source de_DE (de_DE@euro) in the charmap UTF-8.
std::string MakeCommand(const std::string& name) {
  const std::size_t dot = name.find('.');
  const std::size_t at = name.find('@');
  // npos is the largest size_t, so min takes the mark that exists, or the whole name without
  // either.
  std::string source = name.substr(0, std::min(dot, at));
  if (at != std::string::npos) source += name.substr(at);
  std::string charmap = "UTF-8";
  // In de_DE.UTF-8@euro the marks are at 5 and 11, so 11 - 5 - 1 = 5 characters remain: UTF-8.
  if (dot != std::string::npos)
    charmap = name.substr(dot + 1, at == std::string::npos ? std::string::npos : at - dot - 1);
  return "localedef -i " + source + " -f " + charmap + " " + name;
}

}  // namespace

std::string TakeEnvironmentLocale() {
  if (std::setlocale(LC_ALL, "") != nullptr) return {};
  // The variables in the order the C library reads them: LC_ALL over the
  // categories, those over LANG.
  for (const char* variable : {"LC_ALL", "LC_CTYPE", "LC_NUMERIC", "LC_TIME", "LC_COLLATE",
                               "LC_MONETARY", "LC_MESSAGES", "LANG"}) {
    const char* value = std::getenv(variable);
    if (value == nullptr || *value == '\0' || Loads(value)) continue;
    return "The locale " + std::string(value) + " (" + variable +
           ") is not installed, so the C library would run in \"C\" and this test would not see "
           "what a user of that locale sees. Make it as root with '" +
           MakeCommand(value) + "' (./test.sh makes the tests' locales).";
  }
  return "The C library cannot take the locale the environment names (setlocale(LC_ALL, \"\") "
         "failed).";
}

bool EnvironmentLocaleReady(int argc, char** argv) {
  for (int i = 1; i < argc; ++i)
    if (std::strcmp(argv[i], "--gtest_list_tests") == 0) return true;
  const std::string problem = TakeEnvironmentLocale();
  if (problem.empty()) return true;
  std::fprintf(stderr, "FAIL: %s\n", problem.c_str());
  return false;
}

}  // namespace test_locale
