// The program's only window, `Form1` of class `TForm1`, with its controls
// and event handlers, and the unit-level off-screen picture `ChartBuffer`.
#pragma once

#include <QAbstractScrollArea>
#include <QImage>
#include <QRect>
#include <QString>
#include <functional>
#include <memory>
#include <vector>

#include "curve_model.h"
#include "fit_deviation.h"

class QLabel;
class QPushButton;
class PictureBox;
class PaintBox;
class RaisedPanel;
class PeriodScrollBar;
class ValueEdit;

namespace overlay {
class ChartBuffer;
}

// Where the decimal separator of the value text comes from; the system
// locale's by default.
using SeparatorSource = std::function<QString()>;

// The window. Its own area is a scrolling surface: the controls sit on the
// client widget, which scrolls when the window is smaller than the extent
// of the visible controls.
class TForm1 : public QAbstractScrollArea {
  Q_OBJECT
 public:
  explicit TForm1(SeparatorSource separator_source = {}, QWidget* parent = nullptr);
  ~TForm1() override;

  // The controls, named as in the window description.
  PictureBox* Image1 = nullptr;
  PaintBox* PaintBox1 = nullptr;
  QLabel* Label3 = nullptr;
  RaisedPanel* Panel1 = nullptr;
  QLabel* Label1 = nullptr;
  QLabel* Label2 = nullptr;
  QPushButton* Button2 = nullptr;
  QPushButton* Button3 = nullptr;
  PeriodScrollBar* ScrollBar1 = nullptr;
  ValueEdit* Edit1 = nullptr;
  RaisedPanel* Panel2 = nullptr;
  PictureBox* Image2 = nullptr;
  QLabel* Label4 = nullptr;
  QPushButton* Button4 = nullptr;

  // The surface the form's own controls are placed on.
  QWidget* client() const { return client_; }
  // Right and bottom edge of the visible controls: the scrolling extent.
  QSize ControlExtent() const;

  // Redraw: the value text into Edit1, the chart with the curve for
  // ScrollBar1's position composed in ChartBuffer and shown on PaintBox1.
  void PlotParabola();
  // How many redraws have run; lets callers see that an action redrew.
  int redraw_count() const { return redraw_count_; }
  // The decimal separator the next redraw uses.
  const QString& separator() const { return separator_; }

 public slots:
  void Button4Click();
  void Button2Click();
  void Button3Click();
  void ScrollBar1Change();

 protected:
  void resizeEvent(QResizeEvent* event) override;
  void scrollContentsBy(int dx, int dy) override;
  void wheelEvent(QWheelEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void changeEvent(QEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void CreateControls();
  void ConnectEvents();
  void FormCreate();
  void UpdateScrolling();
  // The slider's accessible description: the value text of its position and
  // how far the curve lies from the measured points.
  void UpdateSliderDescription();
  void UpdateSliderDescription(const QString& value_text);

  SeparatorSource separator_source_;
  QString separator_;
  QWidget* client_ = nullptr;
  int redraw_count_ = 0;
  // The chart's measured points, which the slider's description compares with.
  std::vector<model::MeasuredPoint> measured_points_;
  bool updating_scrolling_ = false;
  QSize restored_outer_size_;
  bool restored_once_ = false;
};

// The window instance while it exists.
extern TForm1* Form1;

// The off-screen picture of the chart view, the size of PaintBox1. Set up
// when the window is created and kept for the rest of the run.
extern std::unique_ptr<overlay::ChartBuffer> ChartBuffer;
