/*
 * Fills catalogue templates with numbers already written in the user's separator.
 */
#include "number_texts.h"

#include "catalogue.h"
#include "curve_model.h"
#include "value_text.h"
#include "window_description.h"

namespace number_texts {

std::string LiteratureLabel(std::string_view language, std::string_view separator) {
  return catalogue::Text(language, "Label2.caption",
                         {model::ValueText(model::kLiteraturePdot, separator)});
}

// The divisor is a double so that a small change of 1 gives 0.001; an integer division would cut
// it to 0.
std::string SliderDescription(std::string_view language, std::string_view separator) {
  // A position is a thousandth of 10^-12 s/s.
  const double step = window_description::kSliderSmallChange / 1000.0;
  return catalogue::Text(language, "ScrollBar1.description", {model::ValueText(step, separator)});
}

}  // namespace number_texts
