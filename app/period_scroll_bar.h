// The period-derivative slider (`ScrollBar1`): a horizontal scroll bar with
// the classic key and mouse behaviour, so that every action moves the
// position the way a student expects, whatever Qt's own defaults are.
#pragma once

#include <QScrollBar>

class PeriodScrollBar : public QScrollBar {
  Q_OBJECT
 public:
  explicit PeriodScrollBar(QWidget* parent = nullptr);

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;
};
