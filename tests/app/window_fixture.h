// A freshly built window per test, shown on the offscreen screen, and the
// helpers the window tests share.
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QString>
#include <QWidget>
#include <memory>

#include "unit1.h"

class WindowTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Builds the window with `separator` as the locale's decimal separator.
  void Build(const QString& separator = QStringLiteral(","));
  // Shows the window in its restored state at `client` size.
  void ShowNormal(QSize client);
  void ShowMaximized();

  // The picture a redraw for `position` must put on the paint box, composed
  // on a buffer of its own; 0 for the bare chart.
  static QImage ExpectedChart(int position);
  // What the screen shows in `area` of the window (window coordinates).
  QImage Shown(const QRect& area) const;
  // What the screen shows at the paint box right now.
  QImage ShownChart() const;
  // The chart picture as the screen must show it: the chart with the
  // composition for `position` (0: none) over the paint box's part.
  static QImage ExpectedChartView(int position);
  // The same in a colour profile, worked out from the pen's rule
  // (overlay_test::ExpectedCurve) rather than by the composition itself.
  static QImage ExpectedChartView(int position, model::ColourProfile profile);

  // Where the screen's device pixels disagree with `picture`, placed with its
  // top-left pixel at `at` (window coordinates): every device pixel must show
  // the picture pixel under its centre. Only device pixels whose centre lies
  // in `area` (window coordinates) and on the picture are read; all of them,
  // at any device-pixel ratio.
  struct DeviceMismatch {
    int count = 0;
    QPoint first{-1, -1};  // the first wrong device pixel, row by row
    QPoint in_picture;     // the picture pixel it should show
    QRgb seen = 0;
    QRgb wanted = 0;
  };
  DeviceMismatch CompareShownDevicePixels(const QImage& picture, QPoint at,
                                          const QRect& area) const;

  // Finds a control by its name; fails the test when it is missing.
  QWidget* Control(const char* name) const;

  std::unique_ptr<TForm1> form_;
  QString separator_;
};

// Lets every posted event and repaint finish.
void Settle();

// The colour of `image` at (x, y), as RGB without alpha.
QRgb Pixel(const QImage& image, int x, int y);
