/*
 * Finds the slider position that fits the measured points best and words the comparison between
 * it, the student's position, the literature and the prediction. Check has Lines build the same
 * four lines twice, once for the window and once for speech, and a Numbers value decides how each
 * figure is written.
 */
#include "answer_check.h"

#include "catalogue.h"
#include "curve_model.h"
#include "fit_display.h"
#include "spoken_sentences.h"
#include "value_text.h"

namespace answer_check {

// Tries every position upwards, with the lowest as the best so far. The strict comparison keeps
// the earlier one on a tie: for deviations 0.3, 0.2, 0.2 the second position wins.
BestFit BestPosition(std::span<const model::MeasuredPoint> points) {
  BestFit best{model::kMinPosition, model::Deviation(model::kMinPosition, points)};
  for (int p = model::kMinPosition + 1; p <= model::kMaxPosition; ++p) {
    const model::FitDeviation fit = model::Deviation(p, points);
    if (fit.rms < best.fit.rms) best = {p, fit};
  }
  return best;
}

namespace {

// A value of dP/dt and a deviation, written for the eye or for the ear.
struct Numbers {
  std::string_view language, separator;
  bool spoken;

  // For speech the sentence builder gets the bare number; for the window the written number goes
  // into a template.
  std::string Pdot(double pdot) const {
    if (spoken) return spoken_sentences::Value(language, pdot, separator);
    return catalogue::Text(language, "check.value", {model::ValueText(pdot, separator)});
  }
  std::string Seconds(double seconds) const {
    return catalogue::Text(language, spoken ? "fit.seconds_spoken" : "fit.seconds",
                           {model::DeviationNumber(seconds, separator)});
  }
};

std::vector<std::string> Lines(const Numbers& n, int position, const model::FitDeviation& fit,
                               const BestFit& best, int point_count) {
  const std::string count = std::to_string(point_count);
  return {
      catalogue::Text(n.language, "check.student",
                      {n.Pdot(model::Pdot(position)), n.Seconds(fit.rms), count}),
      catalogue::Text(n.language, "check.best",
                      {n.Pdot(model::Pdot(best.position)), n.Seconds(best.fit.rms), count}),
      catalogue::Text(n.language, "check.literature", {n.Pdot(-model::kLiteraturePdot)}),
      catalogue::Text(n.language, "check.prediction", {n.Pdot(kPredictedPdot)}),
  };
}

}  // namespace

Result Check(std::string_view language, int position, const model::FitDeviation& fit,
             const BestFit& best, int point_count, std::string_view separator) {
  Result result;
  result.lines = Lines({language, separator, false}, position, fit, best, point_count);
  std::string spoken;
  // The space is added only once there is text before it, so the spoken result has no leading
  // space.
  for (const std::string& line :
       Lines({language, separator, true}, position, fit, best, point_count)) {
    if (!spoken.empty()) spoken += ' ';
    spoken += line;
  }
  result.spoken = std::move(spoken);
  return result;
}

}  // namespace answer_check
