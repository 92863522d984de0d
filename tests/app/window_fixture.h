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

  // Finds a control by its name; fails the test when it is missing.
  QWidget* Control(const char* name) const;

  std::unique_ptr<TForm1> form_;
  QString separator_;
};

// Lets every posted event and repaint finish.
void Settle();

// The colour of `image` at (x, y), as RGB without alpha.
QRgb Pixel(const QImage& image, int x, int y);
