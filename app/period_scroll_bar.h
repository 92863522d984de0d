// The period-derivative slider (`ScrollBar1`): a horizontal scroll bar with
// the classic key and mouse behaviour, so that every action moves the
// position the way a student expects, whatever Qt's own defaults are.
#pragma once

#include <QColor>
#include <QRect>
#include <QScrollBar>
#include <QString>

#include <memory>
#include <optional>

class QStyle;

class PeriodScrollBar : public QScrollBar {
  Q_OBJECT
 public:
  explicit PeriodScrollBar(QWidget* parent = nullptr);
  ~PeriodScrollBar() override;

  // The colours of a profile that draws the slider in its own palette:
  // the track, the face of thumb and arrow buttons (their light edge the
  // track's, their dark edge `shadow`), and the arrows' triangles.
  struct FaceColours {
    QColor trough;
    QColor face;
    QColor arrow;
    QColor shadow;
  };
  // nullopt gives back the style's own colours.
  void SetFaceColours(const std::optional<FaceColours>& colours);

  // What a screen reader says for the slider, set at each change.
  const QString& spoken_text() const { return spoken_text_; }
  void SetSpokenText(const QString& text) { spoken_text_ = text; }

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;
  // The style sees no page step, so the thumb keeps its classic default
  // size instead of growing with the page step.
  void initStyleOption(QStyleOptionSlider* option) const override;
  // A change of the value repaints the bar only when its look changes from
  // what was last painted.
  void sliderChange(SliderChange change) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  // What of the bar's look depends on the value: where the thumb is, and
  // whether the value sits at either end (some styles draw the arrow there
  // disabled).
  struct ValueLook {
    QRect thumb;
    bool atMinimum = false;
    bool atMaximum = false;
    friend bool operator==(const ValueLook&, const ValueLook&) = default;
  };
  ValueLook CurrentLook() const;
  ValueLook painted_look_;  // a null thumb before the first paint

  // Wraps the style in use at construction (the parent's or the
  // application's); the widget uses it until it is destroyed.
  std::unique_ptr<QStyle> classic_style_;

  QString spoken_text_;
};
