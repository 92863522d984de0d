// The check of a student's value when the teacher hid the answer: how far
// the student's curve lies from the measured points, the value that fits
// them best, and what the literature and general relativity say, each line
// in a language's words with the numbers in the user's decimal separator,
// once as the window shows it and once as a screen reader says it.
//
// Standard C++ only, UTF-8.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "fit_deviation.h"

namespace answer_check {

// dP/dt that general relativity predicts for the pulsar's orbit, in s/s
// (Weisberg & Huang 2016); the literature value the panel shows is the
// observed one, model::kLiteraturePdot, both negative as the period
// shrinks: the slider sets their size.
inline constexpr double kPredictedPdot = -2.40263e-12;

struct BestFit {
  int position = 0;
  model::FitDeviation fit;
};

// The slider position whose curve lies closest to `points` by the
// root-mean-square deviation the fit display shows, over every position
// the slider reaches (the lowest of equals).
BestFit BestPosition(std::span<const model::MeasuredPoint> points);

struct Result {
  std::vector<std::string> lines;  // as the window shows them, one each
  std::string spoken;              // the same, for a screen reader
};

// The check of slider position `position`, whose deviation is `fit`, against
// `best`, for `point_count` points.
Result Check(std::string_view language, int position, const model::FitDeviation& fit,
             const BestFit& best, int point_count, std::string_view separator);

}  // namespace answer_check
