/*
 * Fills one of two catalogue sentences with the tick years, the shift axis's seconds and the point
 * count from the chart's geometry; both patterns number these arguments by position, so their
 * order must stay.
 */
#include "chart_description.h"

#include "catalogue.h"
#include "chart_geometry.h"

namespace chart_description {

std::string ChartDescription(std::string_view language, bool prediction_shown) {
  return catalogue::Text(language,
                         prediction_shown ? "chart.description" : "chart.description_open",
                         {std::to_string(chart_geometry::kFirstTickYear),
                          std::to_string(chart_geometry::kLastTickYear),
                          std::to_string(chart_geometry::kShiftAxisSeconds),
                          std::to_string(chart_geometry::kPoints.size())});
}

}  // namespace chart_description
