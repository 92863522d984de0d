// The numbers a screen reader says for the slider's value and for how far the
// curve lies from the measured points, in parts the words are put around. A
// synthesizer reads "2,423E-12" without the exponent's minus sign, so the
// value text is taken apart: its digits and decimal separator as the box
// shows them, and each sign as a flag of its own that the language's words
// say. The sentences around them are the session's (session/spoken_sentences.h).
//
// Standard C++ only, UTF-8 throughout; the window and the browser edition
// both take their spoken numbers from here.
#pragma once

#include <string>
#include <string_view>

#include "fit_deviation.h"

namespace model {

// A number's sign and its digits without the sign.
struct SignedDigits {
  bool negative = false;
  std::string digits;
};

// A value text (ValueText) taken apart: "2,423E-12" is the mantissa "2,423"
// and the exponent minus "12"; "-0,25" has no exponent.
struct SpokenNumberParts {
  SignedDigits mantissa;
  bool has_exponent = false;
  SignedDigits exponent;
};
SpokenNumberParts NumberParts(std::string_view value_text);

// The period derivative `pdot` in s/s as the value box shows it, taken apart.
SpokenNumberParts ValueParts(double pdot, std::string_view separator);

// The curve's deviation from the measured points: the root mean square in
// seconds to hundredths, with `separator` as decimal separator ("0,15"), and
// the side the curve mostly lies on.
struct SpokenDeviationParts {
  SignedDigits rms;
  int point_count = 0;
  Side side = Side::Even;
};
SpokenDeviationParts DeviationParts(const FitDeviation& fit, int point_count,
                                    std::string_view separator);

}  // namespace model
