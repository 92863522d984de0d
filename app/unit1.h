// The program's only window, `Form1` of class `TForm1`, with its controls
// and event handlers, and the unit-level off-screen picture `ChartBuffer`.
#pragma once

#include <QImage>
#include <QRect>
#include <QString>
#include <functional>
#include <memory>
#include <vector>

#include "client_scroll_area.h"
#include "control_kinds.h"
#include "curve_model.h"
#include "fit_deviation.h"
#include "presets.h"
#include "restored_bounds.h"
#include "window_description.h"
#include "session.h"

class InfoPageFocus;
class QLabel;

namespace overlay {
class ChartBuffer;
}

// Where the decimal separator of every number the window shows or speaks
// comes from (the value text, the literature value, the fit's deviation);
// the system locale's by default, whatever the program's language.
using SeparatorSource = std::function<QString()>;

// The window. Its own area scrolls: the controls sit on the client, which
// scrolls when the window is smaller than the extent of the visible controls.
class TForm1 : public ClientScrollArea {
  Q_OBJECT
 public:
  explicit TForm1(SeparatorSource separator_source = {}, QWidget* parent = nullptr);
  ~TForm1() override;

  // The controls, one for each of the window description's, named as there
  // and of its kind's class (control_kinds.h). The numbers behind the fit
  // are made only when a preset switches them on (otherwise null): the
  // deviation in Panel1, the residual view under it. The check's buttons
  // and result likewise, only when a preset hides the answer.
#define GW_CONTROL_MEMBER(name, kind) Widget<window_description::Kind::kind>* name = nullptr;
  // clang-format off
  GW_WINDOW_CONTROLS(GW_CONTROL_MEMBER)
  GW_FIT_CONTROLS(GW_CONTROL_MEMBER)
  GW_ANSWER_CONTROLS(GW_CONTROL_MEMBER)
  // clang-format on
#undef GW_CONTROL_MEMBER
  // The presets that could not be used, said in the window too (a start
  // from a desktop shortcut shows no standard error); null without notes.
  QLabel* PresetNotes = nullptr;

  // Redraw: the value text into Edit1, the chart with the curve for
  // ScrollBar1's position composed in ChartBuffer and shown on PaintBox1.
  void PlotParabola();
  // A teacher's presets, before the window is shown: the slider's start
  // position, the chart view instead of the information page, and the
  // colour profile and the numbers behind the fit.
  void ApplyPresets(const model::Presets& presets);
  // Shows `notes` (one line each) under the controls, in both views, where
  // screen readers find them by name; none shows nothing.
  void ShowPresetNotes(const QStringList& notes);
  // The palette of `profile` on every control, and its curve from the next
  // redraw on.
  void ApplyProfile(model::ColourProfile profile);
  model::ColourProfile profile() const { return session_.profile(); }

  // How many redraws have run; lets callers see that an action redrew.
  int redraw_count() const { return redraw_count_; }
  // The decimal separator the window's numbers are written in.
  const QString& separator() const { return separator_; }
  // The information page as a screen reader meets it.
  const InfoPageFocus* info_page_focus() const { return info_page_focus_; }

 public slots:
  void Button4Click();
  void Button2Click();
  void Button3Click();
  void ScrollBar1Change();
  // "Prüfen" and "Nochmal", with the answer hidden.
  void Button5Click();
  void Button6Click();

 protected:
  void changeEvent(QEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void showEvent(QShowEvent* event) override;
#if defined(Q_OS_WIN)
  bool nativeEvent(const QByteArray& event_type, void* message, qintptr* result) override;
#endif

 private:
  void CreateControls();
  void CreateFitControls();
  // The deviation's number and the residual view, as the session has them.
  void UpdateFitControls();
  void CreateAnswerControls();
  // What the answer preset hides or the check shows, as the session has it:
  // the literature value, the chart with or without its printed curve, the
  // check's buttons and result.
  void ShowAnswer();
  // The check's result in Label8, as the session words it now.
  void UpdateAnswerResult();
  void ConnectEvents();
  // The palette of the session's profile on every control.
  void ShowProfile();
  void FormCreate();
  // Shows what the session put out after `changes` (session::Change bits):
  // the window is one of its views.
  void SessionChanged(unsigned changes);
  // What a screen reader says for the slider: the value of its position and
  // how far the curve lies from the measured points.
  void UpdateSliderText();
  // The user's decimal separator read again, after the system announced a
  // change of the region settings.
  void ReadSeparatorAgain();

  SeparatorSource separator_source_;
  QString separator_;
  int redraw_count_ = 0;
  bool start_in_chart_ = false;
  // The slider's position, the profile, the fit display, the separator and
  // every text that follows from them.
  session::Session session_;
  RestoredBounds restored_bounds_;
  InfoPageFocus* info_page_focus_ = nullptr;  // a child of the window
};

// The window instance while it exists.
extern TForm1* Form1;

// The off-screen picture of the chart view, the size of PaintBox1. Set up
// when the window is created and kept for the rest of the run.
extern std::unique_ptr<overlay::ChartBuffer> ChartBuffer;
