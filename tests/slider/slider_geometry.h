// Where the parts of the slider are on screen, for tests that click and
// drag it as a person would.
#pragma once

#include <QStyle>
#include <QStyleOptionSlider>

#include "period_scroll_bar.h"

struct SliderGeometry : PeriodScrollBar {
  // The rectangle of `part` (arrow buttons, track halves, thumb) in the
  // bar's own coordinates, as its style lays it out right now.
  static QRect Of(PeriodScrollBar* bar, QStyle::SubControl part) {
    QStyleOptionSlider option;
    (bar->*(&SliderGeometry::initStyleOption))(&option);
    return bar->style()->subControlRect(QStyle::CC_ScrollBar, &option, part, bar);
  }
};
