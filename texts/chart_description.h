// What the chart shows, in words, for screen readers: the window and the
// browser edition both describe the chart with this text. Standard C++ only,
// UTF-8.
#pragma once

#include <string>
#include <string_view>

#include "catalogue.h"

namespace chart_description {

// The axes and their ranges, the measured points and the two curves, in
// `language`'s words, with the numbers taken from the chart's geometry; the
// printed curve left out where the chart is drawn without it (the answer
// hidden).
std::string ChartDescription(std::string_view language = catalogue::kDefaultLanguage,
                             bool prediction_shown = true);

}  // namespace chart_description
