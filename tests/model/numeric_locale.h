// The C library's number format of a real locale for the length of a test,
// as Qt's application object sets it from the environment: under de_DE the
// C library reads and writes a decimal comma. The locale must exist; a
// machine without it fails the test instead of quietly testing "C".
#pragma once

#include <gtest/gtest.h>

#include <clocale>
#include <string>

class NumericLocale {
 public:
  explicit NumericLocale(const char* name) {
    const char* current = std::setlocale(LC_NUMERIC, nullptr);
    previous_ = current != nullptr ? current : "C";
    set_ = std::setlocale(LC_NUMERIC, name) != nullptr;
  }
  ~NumericLocale() { std::setlocale(LC_NUMERIC, previous_.c_str()); }
  NumericLocale(const NumericLocale&) = delete;
  NumericLocale& operator=(const NumericLocale&) = delete;

  // Whether the locale was there; a test asserts it first.
  bool Set() const { return set_; }

 private:
  std::string previous_;
  bool set_ = false;
};

// Asserts inside a test that `name` could be set, naming how to make it.
#define GW_ASSERT_NUMERIC_LOCALE(guard, name)                                            \
  ASSERT_TRUE((guard).Set()) << "the locale " << (name)                                  \
                             << " is missing: make it with localedef -i "                \
                             << std::string(name).substr(0, std::string(name).find('.')) \
                             << " -f UTF-8 " << (name)
