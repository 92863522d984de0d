// The widget class of each kind of control the window description names,
// and a widget made of a description's record, so that the window declares
// and builds its controls from the description's list.
#pragma once

#include <QString>

#include "window_description.h"

class QLabel;
class QPushButton;
class QWidget;
class PictureBox;
class PaintBox;
class RaisedPanel;
class PeriodScrollBar;
class ValueEdit;

template <window_description::Kind>
struct WidgetOf;
template <>
struct WidgetOf<window_description::Kind::kPicture> {
  using type = PictureBox;
};
template <>
struct WidgetOf<window_description::Kind::kPaintBox> {
  using type = PaintBox;
};
template <>
struct WidgetOf<window_description::Kind::kLabel> {
  using type = QLabel;
};
template <>
struct WidgetOf<window_description::Kind::kPanel> {
  using type = RaisedPanel;
};
template <>
struct WidgetOf<window_description::Kind::kButton> {
  using type = QPushButton;
};
template <>
struct WidgetOf<window_description::Kind::kScrollBar> {
  using type = PeriodScrollBar;
};
template <>
struct WidgetOf<window_description::Kind::kEdit> {
  using type = ValueEdit;
};
template <window_description::Kind kind>
using Widget = typename WidgetOf<kind>::type;

// A widget of `control`'s kind in `parent`, named, placed and coloured as
// the record says; a label shows `caption`, a picture nothing yet, and the
// slider has the model's range and the description's steps.
QWidget* MakeControl(const window_description::Control& control, QWidget* parent,
                     const QString& caption);
